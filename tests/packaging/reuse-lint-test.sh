#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the sources says under which licence it is and whose it is,
# as the REUSE tool checks it, and each licence named has its text in
# LICENSES/. In a git checkout reuse leaves out what git ignores (the build
# folders); outside one, as in a release's sources, a copy without them is
# checked.
# usage: reuse-lint-test.sh SOURCE_DIR REUSE-COMMAND...
set -euo pipefail

source_dir=$1
shift
if git -C "$source_dir" rev-parse -q --verify HEAD >/dev/null 2>&1; then
    exec "$@" --root "$source_dir" lint
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
tar -c -C "$source_dir" --exclude='./build*' --exclude=./.cache . | tar -x -C "$copy"
"$@" --root "$copy" lint
