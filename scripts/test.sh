#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/check-layers.sh
scripts/install-deps.sh
scripts/check-format.sh
cmake --preset ci
cmake --build --preset ci
BUILD_DIR=build/ci scripts/check-naming.sh

# Fuzz targets run for a bounded time before the unit tests, so CTest's summary ends the run.
if [ -x scripts/fuzz.sh ]; then
    scripts/fuzz.sh
fi

ctest --preset ci
