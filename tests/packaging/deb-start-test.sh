#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Unpacks the package into a temporary folder, not into the machine, runs the
# Exec line of its desktop entry from there on an X server of the test's own,
# and waits for the program's window "Tavrano" to be shown.
# usage: deb-start-test.sh PACKAGE.deb scripts/xvfb.sh
set -euo pipefail

deb=$1
source "$2"
root=$(mktemp -d)
program_pid=
cleanup() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    xvfb_stop
    rm -rf "$root"
}
trap cleanup EXIT

dpkg-deb -x "$deb" "$root"
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/tavrano.desktop" | head -n 1)
read -r -a words <<<"$exec_line"
executable=$(PATH=$root/usr/bin command -v "${words[0]}") || {
    echo "Exec=$exec_line names no program of the package"
    exit 1
}
# Field codes such as %f expand to nothing: the program is started bare.
arguments=()
for word in "${words[@]:1}"; do
    [[ $word == %? ]] || arguments+=("$word")
done

xvfb_start
"$executable" "${arguments[@]}" >"$root/program.log" 2>&1 &
program_pid=$!
for _ in $(seq 300); do
    if xwininfo -name Tavrano 2>/dev/null | grep -q 'Map State: IsViewable'; then
        echo "window \"Tavrano\" shown by $exec_line"
        exit 0
    fi
    if ! kill -0 "$program_pid" 2>/dev/null; then
        echo "the program ended before it showed its window:"
        cat "$root/program.log"
        exit 1
    fi
    sleep 0.1
done
echo "no window \"Tavrano\" within 30 s; the program wrote:"
cat "$root/program.log"
exit 1
