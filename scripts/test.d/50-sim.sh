#!/usr/bin/env bash
# The player bot's first two hours of active play: it must sell, buy within the first
# minute, change planet and never stall. Where the quest board or the lab list showed what
# they offer, the run must also have finished a quest or bought a lab. The run's report and
# plots stay in build/release/sim-active/.
set -euo pipefail
cd "$(dirname "$0")/../.."

sim=build/release/stratovex-sim
out=build/release/sim-active
rm -rf "$out"
status=0
timeout 600 "$sim" --profile active --hours 2 --seed 1 --out "$out" || status=$?
if [ "$status" -ne 0 ]; then
  echo "sim: the active run ended with status $status (1 is a stall; see $out/report.md)" >&2
  exit 1
fi

python3 - "$out" <<'PY'
import csv, sys
out = sys.argv[1]
with open(f"{out}/milestones.csv", newline="") as f:
    rows = list(csv.DictReader(f))
first = {}
for row in rows:
    first.setdefault(row["event"], float(row["time_s"]))
report = open(f"{out}/report.md", encoding="utf-8").read()
faults = []
if "first_sale" not in first:
    faults.append("no sale")
if first.get("first_purchase", 1e9) > 60:
    faults.append(f"first purchase at {first.get('first_purchase')} s, not within a minute")
if not any(e.startswith("planet ") and e != "planet 0" for e in first):
    faults.append("no planet change")
if "stall" in first:
    faults.append(f"stalled at {first['stall']} s")
if "| quest board | showed quests |" in report and not any(e.startswith("quest ") for e in first):
    faults.append("the quest board showed quests but none was finished")
if "| lab list | showed labs |" in report and "first_lab" not in first:
    faults.append("the lab list showed labs but none was bought")
if "<polyline" not in open(f"{out}/plots.svg", encoding="utf-8").read():
    faults.append("plots.svg has no lines")
if faults:
    sys.exit("sim: " + "; ".join(faults) + f" (see {out}/report.md)")
print(f"sim: first sale {first['first_sale']:.1f} s, first purchase {first['first_purchase']:.1f} s, "
      f"{len(rows)} milestones in two hours, no stall")
PY
