#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang (address and undefined-behaviour
# sanitizers) into build/fuzz and runs each for a bounded time on the seed corpus in
# fuzz/corpus. Exits non-zero on a build failure, crash, leak or timeout.
# FUZZ_SECONDS sets the time per target (default 30).
set -euo pipefail
cd "$(dirname "$0")/.."

out=build/fuzz
seconds=${FUZZ_SECONDS:-30}
cxx=${FUZZ_CXX:-clang++}
mkdir -p "$out"

flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -I.
       -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
codec_sources=(platform/serial/Amf3Value.cpp platform/serial/Amf3Decoder.cpp
               platform/serial/Amf3Encoder.cpp)
# The profile targets also take the profile holder and what it stands on.
profile_sources=("${codec_sources[@]}" platform/storage/*.cpp platform/runtime/Log.cpp
                 src/Application.cpp src/profile/ApplicationTables.cpp
                 src/profile/ApplicationRules.cpp src/profile/ApplicationPersistence.cpp
                 src/profile/ProfileCodec.cpp src/global/InPlayFlag.cpp
                 src/engine/data/ObjectiveProgressData.cpp -Isrc)

build_target() {
    local name=$1 source=$2 sources
    case "$name" in
        profile_*) sources=("${profile_sources[@]}") ;;
        *) sources=("${codec_sources[@]}") ;;
    esac
    "$cxx" "${flags[@]}" "${sources[@]}" "$source" -o "$out/$name" >"$out/$name.build.log" 2>&1
}

# The targets build side by side; each then runs on its own.
names=()
pids=()
for target_source in fuzz/*.cpp; do
    name=$(basename "$target_source" .cpp)
    names+=("$name")
    build_target "$name" "$target_source" &
    pids+=($!)
done

status=0
for i in "${!names[@]}"; do
    name=${names[$i]}
    if ! wait "${pids[$i]}"; then
        echo "fuzz $name: BUILD FAILED"
        tail -n 30 "$out/$name.build.log"
        status=1
        continue
    fi
    # New inputs go to a scratch corpus; the checked-in seeds stay as they are.
    work="$out/$name.corpus"
    mkdir -p "$work"
    if "$out/$name" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 \
            -artifact_prefix="$out/$name-" -print_final_stats=1 \
            "$work" fuzz/corpus >"$out/$name.log" 2>&1; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/$name.log" \
                   | grep -o '[0-9]*$' || true)
        echo "fuzz $name: ok (${runs:-?} runs in ${seconds}s)"
    else
        echo "fuzz $name: FAILED (log $out/$name.log)"
        tail -n 40 "$out/$name.log"
        status=1
    fi
done
exit $status
