#!/usr/bin/env bash
# Fuzzes the save reader for a short while, starting from the real save files among the
# test fixtures. A crash leaves its input in build/fuzz/crashes; add it to the fixtures.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${STRATOVEX_FUZZ_SECONDS:-45}

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTRATOVEX_SANITIZE=ON -DSTRATOVEX_FUZZ=ON -DSTRATOVEX_BENCH=OFF > /dev/null
cmake --build build/fuzz -j 8 --target stratovex_save_fuzz

corpus=build/fuzz/corpus
mkdir -p "$corpus" build/fuzz/crashes
cp tests/fixtures/saves/*.gd "$corpus"/
ASAN_OPTIONS=detect_leaks=1 build/fuzz/stratovex_save_fuzz "$corpus" \
  -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=1024 -timeout=5 \
  -artifact_prefix=build/fuzz/crashes/ -print_final_stats=1 2>&1 | tail -n 15
