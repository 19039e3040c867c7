#!/usr/bin/env bash
# Soak: plays the release build headless for many frames (10 million by default) of
# scripted play — gathering taps, sales, the upgrade popup, menus, keys — and checks that
# its memory stays flat and that the saved record never holds NaN, an infinity or
# negative money. Not a CI test: it runs for minutes. Usage: scripts/soak.sh [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-10000000}
game=build/release/stratovex
tool=build/release/stratovex-save
[ -x "$game" ] && [ -x "$tool" ] || { echo "soak: build the release flavour first" >&2; exit 2; }

work=$(mktemp -d /tmp/stratovex-soak-XXXXXX)
trap 'rm -rf "$work"' EXIT
script="$work/script.txt"

# At most 100000 actions (a tap is two): one round of ten every `step` frames.
python3 - "$frames" > "$script" <<'PY'
import sys
frames = int(sys.argv[1])
print("20 tap 640 360\n40 tap 640 360\n60 tap 640 360\n80 tap 640 360")
step = max(200, frames // 6000)
for start in range(200, frames - step, step):
    gap = step // 10
    for i, action in enumerate([
        "tap 640 450", "tap 600 470", "tap 700 430", "tap 1163 550",      # gather, sell
        "tap 1200 650", "tap 640 300", "key Escape",                       # a popup and back
        "key Space", "shake", "key Escape"]):
        print(f"{start + i * gap} {action}")
PY

# Every value of the record must be a finite number, and gold and stars not negative.
check_save() {
  [ -e "$work/data/savedGames.gd" ] || return 0
  "$tool" dump "$work/data/savedGames.gd" > "$work/save.json"
  python3 - "$work/save.json" <<'PY'
import json, math, sys
bad = []
def walk(name, value):
    if isinstance(value, float) and not math.isfinite(value):
        bad.append(name)
    elif isinstance(value, list):
        for i, item in enumerate(value):
            walk(f"{name}[{i}]", item)
    elif isinstance(value, dict):
        for key, item in value.items():
            walk(f"{name}.{key}" if name else key, item)
record = json.load(open(sys.argv[1]), parse_constant=lambda c: float(c.replace("Infinity", "inf")))
walk("", record)
for money in ("m_dUserGold", "m_dUserStar"):
    if record[money] < 0:
        bad.append(f"{money} = {record[money]}")
if bad:
    print("soak: bad values in the save:", ", ".join(bad[:10]), file=sys.stderr)
    sys.exit(1)
print(f"gold {record['m_dUserGold']:.6g}, stars {record['m_dUserStar']:.6g}, "
      f"depth {record['m_fKMeter'][record['m_iPlanetKind']]:.0f} km", end="")
PY
}

echo "soak: $frames frames, $(grep -vc '^#' "$script") scripted actions"
start=$(date +%s)
"$game" --headless --skip-title --frames "$frames" --seed 1 --fixed-dt 0.016666 --clock 2026-12-23T06:00:00Z \
  --data-folder "$work/data" --input-script "$script" &
pid=$!
samples=()
tick=0
while kill -0 "$pid" 2>/dev/null; do
  sleep 2
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  [ -n "$rss" ] || break
  samples+=("$rss")
  tick=$((tick + 1))
  # The record is read back every 10 seconds, while the game keeps saving.
  [ $((tick % 5)) -eq 0 ] && echo "  $(( $(date +%s) - start )) s: rss ${rss} kB; $(check_save)"
done
wait "$pid"
status=$?
echo "soak: exit $status after $(( $(date +%s) - start )) s"
check_save && echo
[ "$status" -eq 0 ] || exit 1

# Flat: after the first ten seconds, no sample more than 5% above the one then.
if [ "${#samples[@]}" -lt 10 ]; then
  echo "soak: too short a run to judge the memory" >&2
  exit 1
fi
base=${samples[4]}
max=$base
for s in "${samples[@]:4}"; do [ "$s" -gt "$max" ] && max=$s; done
echo "soak: ${#samples[@]} samples; rss at 10 s ${base} kB, highest after ${max} kB"
if [ $((max * 100)) -gt $((base * 105)) ]; then
  echo "soak: memory grew" >&2
  exit 1
fi
echo "soak: passed"
