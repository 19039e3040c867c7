#!/usr/bin/env bash
# Fuzzes, each for a short while: the save reader from the real save files among the test
# fixtures, the table check from the fixture tables, and the whole game driven by input
# scripts from the fixture scripts. A crash leaves its input in build/fuzz/crashes; add it
# to the fixtures.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${STRATOVEX_FUZZ_SECONDS:-45}

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTRATOVEX_SANITIZE=ON -DSTRATOVEX_FUZZ=ON -DSTRATOVEX_BENCH=OFF > /dev/null
cmake --build build/fuzz -j "$(nproc)" --target stratovex_save_fuzz stratovex_table_fuzz stratovex_input_script_fuzz

mkdir -p build/fuzz/crashes
# fuzz NAME MAX_LEN: runs build/fuzz/stratovex_NAME_fuzz over build/fuzz/corpus-NAME.
# The three run side by side; each one's log is printed when all are done.
fuzz() {
  ASAN_OPTIONS=detect_leaks=1 "build/fuzz/stratovex_$1_fuzz" "build/fuzz/corpus-$1" \
    -max_total_time="$seconds" -max_len="$2" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="build/fuzz/crashes/$1-" -print_final_stats=1 > "build/fuzz/$1.log" 2>&1 &
  pid[$1]=$!
}
declare -A pid

mkdir -p build/fuzz/corpus-save
cp tests/fixtures/saves/*.gd build/fuzz/corpus-save/
fuzz save 65536

# A table input is one byte choosing the table, in the fuzzer's order, then its text.
mkdir -p build/fuzz/corpus-table
index=0
for table in drill power engine factory cargo resources mineral research quest; do
  { printf "\\$(printf '%03o' "$index")"; cat "tests/fixtures/tables/tables/$table.xml"; } \
    > "build/fuzz/corpus-table/$table"
  index=$((index + 1))
done
fuzz table 131072

mkdir -p build/fuzz/corpus-input_script
cp tests/fixtures/scripts/*.txt build/fuzz/corpus-input_script/
fuzz input_script 4096

status=0
for name in save table input_script; do
  code=0
  wait "${pid[$name]}" || code=$?
  echo "-- $name"
  tail -n 15 "build/fuzz/$name.log"
  [ "$code" -eq 0 ] || { echo "fuzz: $name found a fault (status $code)" >&2; status=1; }
done
exit "$status"
