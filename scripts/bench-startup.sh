#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Times Tavrano's start against the bare reference window, both on one Xvfb
# server of this script's own.
# usage: scripts/bench-startup.sh BUILD_DIR [RUNS]
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR [RUNS]}
runs=${2:-21}
source "$(dirname "$0")/xvfb.sh"
trap xvfb_stop EXIT
xvfb_start
"$build/bench/startup-bench" "$runs" "$build/app/tavrano" "$build/bench/startup-reference"
