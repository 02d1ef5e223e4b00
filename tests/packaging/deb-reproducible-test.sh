#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Two builds of the last commit give the same package, byte for byte: one from
# a clone, one from the release tarball that make dist packs of the commit,
# which has no .git and takes the commit's time from its RELEASE file. Each is
# built by make package in a folder of its own, of another name, with other
# file times and another umask, as two builders at two times would make it.
# Outside a git checkout, as in a release's sources, the folder is built
# twice as it is. JOBS parallel jobs.
# usage: deb-reproducible-test.sh SOURCE_DIR [JOBS]
set -euo pipefail

source_dir=$1
jobs=${2:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each build finds the time of the sources itself, as make package does it.
unset SOURCE_DATE_EPOCH

# build FOLDER UMASK FILE-TIME: make package of the sources in FOLDER.
build() {
    local tree=$1
    find "$tree" -exec touch -h -d "$3" {} +
    if ! (
        umask "$2"
        make -C "$tree" package JOBS="$jobs"
    ) >"$tree.log" 2>&1; then
        cat "$tree.log"
        exit 1
    fi
}

if commit=$(git -C "$source_dir" rev-parse -q --verify HEAD 2>/dev/null); then
    git clone -q --no-checkout "$source_dir" "$work/clone"
    git -C "$work/clone" checkout -q "$commit"
    make -s -C "$source_dir" dist DIST_COMMIT="$commit" BUILD_DIR="$work/dist" >/dev/null
    mkdir "$work/the-second-builder"
    tar -xJf "$work"/dist/tavrano-*.tar.xz -C "$work/the-second-builder" --strip-components=1
    [ ! -e "$work/the-second-builder/.git" ] || { echo "FAIL: the tarball holds .git"; exit 1; }
    trees=("$work/clone" "$work/the-second-builder")
else
    for tree in "$work/one" "$work/the-second-builder"; do
        mkdir "$tree"
        tar -c -C "$source_dir" --exclude='./build*' . | tar -x -C "$tree"
    done
    trees=("$work/one" "$work/the-second-builder")
fi
build "${trees[0]}" 022 "$(date)"
build "${trees[1]}" 002 "2001-02-03 04:05:06"

debs=("${trees[0]}"/build/tavrano_*.deb "${trees[1]}"/build/tavrano_*.deb)
if cmp -s "${debs[@]}"; then
    echo "the same package twice: $(sha256sum <"${debs[0]}") ${debs[0]##*/}"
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
