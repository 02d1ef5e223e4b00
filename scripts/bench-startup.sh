#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Times Tavrano's start against the bare reference window, both on one Xvfb
# server of this script's own, then counts the instructions of both under
# callgrind where Valgrind is installed.
# usage: scripts/bench-startup.sh BUILD_DIR [RUNS [COUNTED_RUNS]]
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR [RUNS]}
runs=${2:-21}
source "$(dirname "$0")/xvfb.sh"
trap xvfb_stop EXIT
xvfb_start
counted=${3:-3}
"$build/bench/startup-bench" "$runs" "$build/app/tavrano" "$build/bench/startup-reference"
if command -v valgrind >/dev/null; then
    "$build/bench/startup-bench" --instructions "$counted" "$build/app/tavrano" \
        "$build/bench/startup-reference"
fi
