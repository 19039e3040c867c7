#!/usr/bin/env bash
# The player bot's full runs: each profile plays the whole game (or until it stalls) and
# leaves its milestones.csv, report.md and plots.svg in build/release/sim/<profile>/.
# Usage: bash scripts/sim-runs.sh [SEED]   (build first: bash scripts/build.sh release)
# Then python3 tools/balance/runs.py build/release/sim --seed SEED puts the runs, their plots and
# the pacing targets into assets/BALANCE.md.
set -euo pipefail
cd "$(dirname "$0")/.."
seed=${1:-1}
sim=build/release/stratovex-sim
# Hours of game time each profile may take: the quest chain is planned for 30-60 hours of
# active play; the others are away most of the time (idle has the game open six minutes a day).
declare -A hours=([active]=80 [casual]=1200 [idle]=10000)
status=0
for profile in active casual idle; do
  out=build/release/sim/$profile
  rm -rf "$out"
  code=0
  "$sim" --profile "$profile" --hours "${hours[$profile]}" --seed "$seed" --out "$out" || code=$?
  case $code in
    0) echo "sim-runs: $profile finished its run; see $out/report.md" ;;
    1) echo "sim-runs: $profile stalled; see $out/report.md, $out/stall-screen.png and $out/stall-scene.tsv"; status=1 ;;
    *) echo "sim-runs: $profile could not run (status $code)" >&2; exit "$code" ;;
  esac
done
exit "$status"
