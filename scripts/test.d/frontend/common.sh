# Shared by the front-end checks in this folder: the game, where pictures go, the prepared
# content (made once by 60-frontend.sh), the opening's taps, the main screen's buttons, and one
# scripted run of the real window. Each check sources this file and runs on its own.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../../.."

game=build/release/stratovex
save=build/release/stratovex-save
out=build/release/frontend
check=tools/frontend/check_run.py
work=${FRONTEND_WORK:?the front-end checks run from scripts/test.d/60-frontend.sh}

# Taps through the title (unless the run skips it) and the opening story, then three taps
# on the ground to gather.
opening() {
  [ "${1:-}" = skip ] || echo "5 tap 640 360"
  for f in $(seq 20 20 220); do echo "$f tap 640 360"; done
  echo "300 tap 640 400"; echo "310 tap 500 420"; echo "320 tap 800 420"
}

# Centres of the main screen's buttons on the canvas.
declare -A button=(
  [planetmove]="96 108" [store]="96 174" [lab]="96 240" [quest]="96 306" [help]="96 372"
  [setup]="1238 108" [upgrade-factory]="320 554" [upgrade-ship]="640 554" [upgrade-cargo]="960 554"
)
close="1058 112"
# The upgrade popup is wider: the stage sits beside the list.
upgrade_close="1228 112"
declare -A close_of=([upgrade-factory]="$upgrade_close" [upgrade-cargo]="$upgrade_close"
  [upgrade-ship]="$upgrade_close")

run() { # name lang frames script [options] -> dump and screenshot of the last frame
  # (with save_from set, the run starts from a copy of that data folder; run_seed sets its seed)
  local name=$1 lang=$2 frames=$3 script=$4
  shift 4
  rm -rf "$work/data-$name"
  if [ -n "${save_from:-}" ]; then cp -r "$save_from" "$work/data-$name"; fi
  # A fixed frame time, seed and clock: the same play whatever the machine's load.
  if ! timeout 120 xvfb-run -a "$game" --lang "$lang" --frames "$frames" --assets "$work/assets" \
      --fixed-dt 0.016666 --seed "${run_seed:-1}" --clock "${clock:-2026-12-23T06:00:00Z}" \
      --data-folder "$work/data-$name" --input-script "$script" --dump-scene "$work/$name.tsv" \
      --screenshot "$out/play-$name.png" --screenshot-frame "$((frames - 1))" "$@" 2> "$work/$name.err"; then
    grep -v '^ALSA' "$work/$name.err" >&2 || true
    echo "frontend: the $name run failed" >&2
    return 1
  fi
}

# A new game's save in FOLDER, past its first frames, changed by the Python lines CODE, which see
# the record as `game`.
prepared_game() { # folder code
  local folder=$1
  rm -rf "$folder"
  timeout 60 "$game" --headless --skip-title --frames 2 --assets "$work/assets" --data-folder "$folder" \
    --clock 2026-12-23T06:00:00Z > /dev/null 2>&1
  "$save" dump "$folder/savedGames.gd" > "$folder.json"
  python3 - "$folder.json" "$2" <<'PY'
import json, sys
game = json.load(open(sys.argv[1]))
exec(sys.argv[2])
json.dump(game, open(sys.argv[1], "w"))
PY
  rm -rf "$folder"
  mkdir -p "$folder"
  "$save" load-json "$folder.json" "$folder/savedGames.gd" > /dev/null
}
