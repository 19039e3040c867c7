#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the suite in Release,
# the suite again under AddressSanitizer and UndefinedBehaviorSanitizer, then the
# extra checks in scripts/test.d (fuzzing, window checks, ...), each in turn.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/install-deps.sh

echo "== release build"
bash scripts/build.sh release
echo "== release tests"
ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== sanitizer build"
bash scripts/build.sh asan
echo "== sanitizer tests"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs" -LE window

for step in scripts/test.d/*.sh; do
  [ -e "$step" ] || continue
  echo "== $(basename "$step" .sh)"
  bash "$step"
done
echo "== all tests passed"
