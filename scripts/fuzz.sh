#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs every fuzz target for the given seconds, starting from the seed corpus
# in fuzz/corpus/<target>/, and prints each one's executions per second and
# total executions. New inputs go to the build directory, never into the repo.
# Usage: scripts/fuzz.sh <fuzz build dir> <seconds>
set -euo pipefail
cd "$(dirname "$0")/.."

build=$1
seconds=$2
targets=(parsenumber-fuzz parseinteger-fuzz numbertext-fuzz evaluation-fuzz)
summary=()

for target in "${targets[@]}"; do
    work="$build/corpus/$target"
    artifacts="$build/artifacts/$target/"
    log="$build/$target.log"
    mkdir -p "$work" "$artifacts"
    echo "--- $target for $seconds s"
    status=0
    "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
        -rss_limit_mb=2048 -artifact_prefix="$artifacts" "$work" "fuzz/corpus/$target" \
        >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log"
        echo "$target FAILED (exit status $status); the input is in $artifacts"
        exit 1
    fi
    summary+=("$(printf '%-20s %10s exec/s %12s executions' "$target" "$speed" "$runs")")
done

echo "--- fuzzing, $seconds s per target"
printf '%s\n' "${summary[@]}"
