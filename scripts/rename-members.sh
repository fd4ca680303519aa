#!/usr/bin/env bash
# Gives every private data member of src/ and platform/ its trailing `_`, with clang-tidy's
# readability-identifier-naming fixes (rules in src/.clang-tidy and platform/.clang-tidy).
# Every translation unit of the dev build is read, so uses in tests, benchmarks and tools
# are renamed with the declarations. Safe to run again: a tree that follows the rule is
# left as it is. Afterwards the changed files are formatted and scripts/check-naming.sh
# lists anything clang-tidy would not rename (a clash with an existing name, a macro).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "rename-members: commit or stash your changes first, so the rename stands alone" >&2
    exit 1
fi
cmake --preset dev >/dev/null
tidy=$(command -v run-clang-tidy-14 || command -v run-clang-tidy)
apply=$(command -v clang-apply-replacements-14 || command -v clang-apply-replacements) || {
    echo "rename-members: needs clang-apply-replacements (Debian's clang-tools)" >&2
    exit 1
}

"$tidy" -p build/dev -quiet -j "${NAMING_JOBS:-$(nproc)}" -fix \
    -clang-apply-replacements-binary "$apply" \
    -extra-arg=-Wno-error \
    -header-filter="^$root/(src|platform)/" "^$root/" >/dev/null 2>&1 || true

mapfile -t changed < <(git diff --name-only -- '*.cpp' '*.hpp' '*.h')
if [ ${#changed[@]} -gt 0 ]; then
    clang-format -i "${changed[@]}"
fi
echo "rename-members: ${#changed[@]} files changed"
BUILD_DIR=build/dev scripts/check-naming.sh
