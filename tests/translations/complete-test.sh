#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails where a shipped language lacks a text: a message of the sources that
# its .ts file does not have yet, or has without a finished translation, and
# a text of the desktop entry or the AppStream metainfo without its
# translation.
#   complete-test.sh LUPDATE SOURCES_FILE DESKTOP_ENTRY METAINFO TS_FILE... -- LUPDATE_OPTION...
# SOURCES_FILE lists the files lupdate reads, one a line.
set -eu
lupdate=$1 sources=$2 desktop=$3 metainfo=$4
shift 4
ts_files=
while [ "$1" != -- ]; do
    ts_files="$ts_files $1"
    shift
done
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for ts in $ts_files; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    # What lupdate would add or change is measured on the copy alone.
    # shellcheck disable=SC2046
    "$lupdate" -silent "$@" $(cat "$sources") -ts "$copy" >"$work/log" 2>&1 || {
        cat "$work/log"
        exit 1
    }
    unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
    if [ "$unfinished" -gt 0 ]; then
        echo "$(basename "$ts"): $unfinished messages without a finished translation:"
        grep -B3 'type="unfinished"' "$copy" | sed -n 's/.*<source>\(.*\)<\/source>.*/    \1/p'
        failed=1
    fi
    language=$(sed -n 's/.*<TS [^>]* language="\([^"]*\)".*/\1/p' "$copy")
    for key in GenericName Comment Keywords; do
        if ! grep -q "^$key\[$language\]=" "$desktop"; then
            echo "$(basename "$desktop"): no $key[$language]"
            failed=1
        fi
    done
    # As many texts of the language as English ones, tag by tag.
    for tag in summary p caption; do
        english=$(grep -c "<$tag>" "$metainfo" || true)
        translated=$(grep -c "<$tag xml:lang=\"$language\">" "$metainfo" || true)
        if [ "$translated" -ne "$english" ]; then
            echo "$(basename "$metainfo"): $translated <$tag> in $language of $english"
            failed=1
        fi
    done
done
exit $failed
