#!/usr/bin/env bash
# Fails when a name breaks the naming rules of .clang-tidy (today: a private data member
# of src/ or platform/ without its trailing `_`), printing each one. Reads the compile
# commands of a configured build: BUILD_DIR, default build/ci, else build/dev.
# NAMING_JOBS sets the parallel clang-tidy runs (default: the processor count).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

build=${BUILD_DIR:-}
if [ -z "$build" ]; then
    build=build/ci
    [ -f "$build/compile_commands.json" ] || build=build/dev
fi
if [ ! -f "$build/compile_commands.json" ]; then
    echo "check-naming: no $build/compile_commands.json: configure a preset first" >&2
    exit 1
fi
tidy=$(command -v run-clang-tidy-14 || command -v run-clang-tidy)

# The sources of src/ and platform/ reach every header there that anything uses. Compiler
# warnings stay warnings (the ci preset makes them errors), so only the naming rules speak.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"$tidy" -p "$build" -quiet -j "${NAMING_JOBS:-$(nproc)}" \
    -extra-arg=-Wno-error \
    -header-filter="^$root/(src|platform)/" "^$root/(src|platform)/.*\.cpp$" 2>&1 |
    sed 's/\x1b\[[0-9;]*m//g' >"$log" || status=$?
if grep -qE "(warning|error): " "$log"; then
    grep -E "(warning|error): " "$log" | sort -u
    echo "check-naming: the names above break .clang-tidy's rules" \
        "(scripts/rename-members.sh renames members)" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    cat "$log" >&2
    echo "check-naming: clang-tidy failed" >&2
    exit 1
fi
echo "check-naming: ok"
