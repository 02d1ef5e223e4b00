#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Two builds of the last commit give the same package, byte for byte: each in
# a folder of its own, of another name, with other file times and another
# umask, as two builders at two times would make it. Only the program and the
# package are built, twice, with JOBS parallel jobs.
# usage: deb-reproducible-test.sh SOURCE_DIR [JOBS]
set -euo pipefail

source_dir=$1
jobs=${2:-4}
git -C "$source_dir" rev-parse -q --verify HEAD >/dev/null || {
    echo "E: $source_dir is no git checkout, whose last commit the test builds"
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# As make sets it: the time of the last commit.
SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct)
export SOURCE_DATE_EPOCH

# build FOLDER UMASK FILE-TIME: the package of the last commit, in FOLDER.
build() {
    local tree=$1
    mkdir "$tree"
    git -C "$source_dir" archive HEAD | tar -x -C "$tree"
    find "$tree" -exec touch -h -d "$3" {} +
    if ! (
        umask "$2"
        cd "$tree"
        cmake --preset release -DBUILD_TESTING=OFF -DTAVRANO_BENCH=OFF
        cmake --build build -j "$jobs"
        cd build && umask 022 && cpack -G DEB # as make package runs it
    ) >"$tree.log" 2>&1; then
        cat "$tree.log"
        exit 1
    fi
}
build "$work/one" 022 "$(date -d @"$SOURCE_DATE_EPOCH")"
build "$work/the-second-builder" 002 "2001-02-03 04:05:06"

debs=("$work"/one/build/tavrano_*.deb "$work"/the-second-builder/build/tavrano_*.deb)
if cmp -s "${debs[@]}"; then
    echo "the same package twice: $(sha256sum <"${debs[0]}")"
    exit 0
fi
echo "FAIL: the two packages differ:"
sha256sum "${debs[@]}"
if command -v diffoscope >/dev/null; then
    diffoscope --text - "${debs[@]}" | head -n 200 || true
else
    echo "(diffoscope, package diffoscope-minimal, would show where)"
fi
exit 1
