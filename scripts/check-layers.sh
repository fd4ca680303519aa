#!/usr/bin/env bash
# Fails when a lower folder of the game includes a header of a higher one: engine,
# display, global, animation, utils, data and the profile never reach menus, messages,
# scenes, popups, the wiring or the shell. Run from anywhere; prints each offending line.
set -euo pipefail
cd "$(dirname "$0")/../src"

lower=(engine display global animation utils data profile)
higher='menu|messages|scenes|popups|wiring|shell'

found=0
for folder in "${lower[@]}"; do
    [ -d "$folder" ] || continue
    if grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](${higher})/" "$folder"; then
        found=1
    fi
done

if [ "$found" -ne 0 ]; then
    echo "check-layers: a lower folder includes a higher one (lines above)" >&2
    exit 1
fi
echo "check-layers: ok"
