#!/usr/bin/env bash
# Builds the release preset and runs every benchmark program in one go, each printing one
# table of its figures beside its targets. Other work on the machine shows in the CPU
# times; the frame-cost program compares its two paths within the same run for that reason.
#
# The software rasteriser's thread count changes every GL figure, so it is fixed here (one
# thread unless LP_NUM_THREADS says otherwise) and printed with the results.
set -euo pipefail
cd "$(dirname "$0")/.."

export LP_NUM_THREADS="${LP_NUM_THREADS:-1}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

cmake --preset release >/dev/null
cmake --build --preset release

echo "rasteriser threads: LP_NUM_THREADS=${LP_NUM_THREADS}"
for program in build/release/bench/bench_*; do
    echo
    echo "== ${program##*/}"
    "$program"
done
