#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Two builds of the last commit give the same package, byte for byte: each in
# a folder of its own, of another name, with other file times and another
# umask, as two builders at two times would make it. Only the program and the
# package are built, twice, with JOBS parallel jobs. Outside a git checkout,
# as of a release's sources, the folder is built as it is.
# usage: deb-reproducible-test.sh SOURCE_DIR [JOBS]
set -euo pipefail

source_dir=$1
jobs=${2:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The time of every time in the package: as make sets it, the last commit's;
# outside a checkout, as Debian's package tools take it, the changelog's.
if git -C "$source_dir" rev-parse -q --verify HEAD >/dev/null 2>&1; then
    export_sources() { git -C "$source_dir" archive HEAD | tar -x -C "$1"; }
    : "${SOURCE_DATE_EPOCH:=$(git -C "$source_dir" log -1 --format=%ct)}"
else
    export_sources() { tar -c -C "$source_dir" --exclude='./build*' --exclude=./.git . | tar -x -C "$1"; }
    changelog_date=$(sed -n 's/^ -- .*>  //p' "$source_dir/packaging/changelog" | head -n 1)
    : "${SOURCE_DATE_EPOCH:=$(date -d "$changelog_date" +%s)}"
fi
export SOURCE_DATE_EPOCH

# build FOLDER UMASK FILE-TIME: the package of the sources, in FOLDER.
build() {
    local tree=$1
    mkdir "$tree"
    export_sources "$tree"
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
