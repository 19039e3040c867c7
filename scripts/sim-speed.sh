#!/usr/bin/env bash
# How fast the player bot plays the whole game: a full active run per seed, pinned to one
# core, timed by wall clock and by the processor time it used (on a busy machine the second
# is the steadier figure). The whole run should take under a minute.
# Usage: bash scripts/sim-speed.sh [SEED...]   (default: seeds 1 and 2; build the release first)
set -euo pipefail
cd "$(dirname "$0")/.."
sim=${SIM:-build/release/stratovex-sim}
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2)
pin=()
if command -v taskset > /dev/null; then
  pin=(taskset -c "$(taskset -pc $$ | sed 's/.*: *//; s/[,-].*//')")
fi
printf '%-5s %10s %9s %9s %12s %12s\n' seed frames wall_s cpu_s frames/wall frames/cpu
for seed in "${seeds[@]}"; do
  out=$(mktemp -d)
  start=$(date +%s.%N)
  TIMEFORMAT='%U %S'
  cpu=$({ time "${pin[@]}" "$sim" --profile active --hours 80 --seed "$seed" --out "$out/run" \
    > "$out/log" 2>&1; } 2>&1) || { tail -5 "$out/log" >&2; rm -rf "$out"; exit 1; }
  end=$(date +%s.%N)
  frames=$(sed -n 's/.* \([0-9]*\) frames in .*/\1/p' "$out/log" | tail -1)
  rm -rf "$out"
  python3 - "$seed" "$frames" "$start" "$end" $cpu <<'PY'
import sys
seed, frames, start, end, user, system = sys.argv[1:]
frames, wall, cpu = int(frames), float(end) - float(start), float(user) + float(system)
print(f"{seed:<5} {frames:>10} {wall:>9.1f} {cpu:>9.1f} {frames / wall:>12.0f} {frames / cpu:>12.0f}")
PY
done
