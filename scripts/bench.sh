#!/usr/bin/env bash
# Builds the release preset and runs every benchmark program in one go, each printing its
# figures next to its targets. Other work on the machine shows in the CPU times; the
# frame-cost program compares its two paths within the same run for that reason.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release

for program in build/release/bench/bench_*; do
    echo
    echo "== ${program##*/}"
    if [ "${program##*/}" = bench_frame_cost ]; then
        "$program"
    else
        "$program" --benchmark_counters_tabular=true
    fi
done
