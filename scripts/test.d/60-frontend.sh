#!/usr/bin/env bash
# The real game in a window under Xvfb: a short scripted play (taps, a sale, an upgrade,
# every popup opened and closed, a planet change), in English and in Korean, then one run
# per popup that ends with it open. Each run's scene dump and screenshot are checked and
# the screenshots kept in build/release/frontend/.
set -euo pipefail
cd "$(dirname "$0")/../.."

game=build/release/stratovex
out=build/release/frontend
check=tools/frontend/check_run.py
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The shipped content with the drill's first upgrade made free, so a fresh game can buy it.
cp -r assets "$work/assets"
python3 - "$work/assets/tables/drill.xml" <<'PY'
import re, sys
path = sys.argv[1]
rows = open(path, encoding="utf-8").read().split("<data>")
rows[2] = re.sub(r"<upgradeMoney>\d+</upgradeMoney>", "<upgradeMoney>0</upgradeMoney>", rows[2])
rows[2] = re.sub(r"<upgradeRequire(\d+)>\d+</", r"<upgradeRequire\1>0</", rows[2])
open(path, "w", encoding="utf-8").write("<data>".join(rows))
PY

# Taps through the opening story, then three taps on the ground to gather.
opening() {
  for f in $(seq 20 20 220); do echo "$f tap 640 360"; done
  echo "300 tap 640 400"; echo "310 tap 500 420"; echo "320 tap 800 420"
}

# Centres of the main screen's buttons on the canvas.
declare -A button=(
  [planetmove]="96 108" [store]="96 174" [lab]="96 240" [quest]="96 306" [help]="96 372"
  [setup]="1238 108" [upgrade-factory]="320 554" [upgrade-ship]="640 554" [upgrade-cargo]="960 554"
)
close="1058 112"

run() { # name lang frames script [data folder to start from] -> dump and screenshot of the last frame
  local name=$1 lang=$2 frames=$3 script=$4 from=${5:-}
  rm -rf "$work/data-$name"
  if [ -n "$from" ]; then cp -r "$from" "$work/data-$name"; fi
  # A fixed frame time, seed and clock: the same play whatever the machine's load.
  if ! timeout 120 xvfb-run -a "$game" --lang "$lang" --frames "$frames" --assets "$work/assets" \
      --fixed-dt 0.016666 --seed 1 --clock 2026-12-23T06:00:00Z \
      --data-folder "$work/data-$name" --input-script "$script" --dump-scene "$work/$name.tsv" \
      --screenshot "$out/play-$name.png" --screenshot-frame "$((frames - 1))" 2> "$work/$name.err"; then
    grep -v '^ALSA' "$work/$name.err" >&2 || true
    echo "frontend: the $name run failed" >&2
    return 1
  fi
}

main_screen=(--shown HUD/TopBar/textMeter --shown HUD/TopBar/text_userGold --shown HUD/TopBar/text_userStar
  --shown HUD/animSelling --shown HUD/Menu/Button_PlanetMove --shown HUD/Menu/Button_Store
  --shown HUD/Menu/Button_Lab --shown HUD/Menu/Button_Quest --shown HUD/Menu/Button_Help
  --shown HUD/Button_Setup --shown HUD/Button_UpgradeShip --shown HUD/Button_UpgradeFactory
  --shown HUD/Button_UpgradeCargo --shown HUD/TopBar/tipBar)
for i in $(seq 0 17); do main_screen+=(--shown "HUD/MineralBar/mineralCell[$i]/textMinerals[$i]"); done

for lang in en ko; do
  {
    opening
    echo "360 tap 1160 550"                                  # sell the cargo
    echo "420 tap ${button[upgrade-ship]}"; echo "460 tap 866 300"   # buy the first drill upgrade
    echo "500 tap $close"
    frame=540
    for popup in planetmove store lab quest help setup upgrade-factory upgrade-cargo; do
      echo "$frame tap ${button[$popup]}"; echo "$((frame + 30)) tap $close"
      frame=$((frame + 60))
    done
    # Darkiron, the second planet, is open from the start; the station takes it there.
    echo "$frame tap ${button[planetmove]}"; echo "$((frame + 30)) tap 466 385"
  } > "$work/play-$lang.txt"
  run "$lang" "$lang" 1500 "$work/play-$lang.txt"
  python3 "$check" "$work/$lang.tsv" "$out/play-$lang.png" "${main_screen[@]}" \
    --text HUD/Levels/textDrillLv=1 --text-not HUD/TopBar/text_userGold=0 \
    --hidden Popups/panel_Popup --ground bluish
done

for popup in "${!button[@]}"; do
  { opening; echo "360 tap ${button[$popup]}"; } > "$work/open-$popup.txt"
  run "open-$popup" en 400 "$work/open-$popup.txt"
  python3 "$check" "$work/open-$popup.tsv" "$out/play-open-$popup.png" --shown Popups/panel_Popup \
    --shown HUD/TopBar/text_userGold
done
# A store offer asks before it buys: its confirmation, in both languages.
for lang in en ko; do
  { opening; echo "360 tap ${button[store]}"; echo "400 tap 460 495"; } > "$work/confirm-$lang.txt"
  run "confirm-$lang" "$lang" 440 "$work/confirm-$lang.txt"
  python3 "$check" "$work/confirm-$lang.tsv" "$out/play-confirm-$lang.png" --shown "Messages/subPopups[0]" \
    --shown "Messages/subPopups[0]/textSubPopup" --shown "Messages/subPopups[0]/Button_BuyOK" \
    --shown "Messages/subPopups[0]/Button_BuyCancel" --shown "Popups/popups[6]"
done
# The skills, the adverts and the game services, from a game past its opening story with
# labs 7 to 9 bought and stars to spend.
seed="$work/seed"
"$game" --headless --frames 1 --data-folder "$seed" --clock 2026-12-23T06:00:00Z 2> /dev/null
build/release/stratovex-save dump "$seed/savedGames.gd" > "$work/seed.json"
python3 - "$work/seed.json" <<'PY'
import json, sys
game = json.load(open(sys.argv[1]))
labs = game["arLabState"][0]["state"]
labs[7], labs[8], labs[9] = 3, 1, 1
game["m_dUserStar"] = 100.0
game["m_iOpState"] = 1
json.dump(game, open(sys.argv[1], "w"))
PY
build/release/stratovex-save load-json "$work/seed.json" "$seed/savedGames.gd" > /dev/null
declare -A services=(
  # the drilling and gathering skills started
  [skills]="30 tap 1093 339;40 tap 1165 339"
  # the first free-star button's advert card, counting down
  [advert]="30 tap 1130 171"
  # the one-touch skill's popup, opened from its icon
  [onetouch]="30 tap 1164 449"
  # its advert watched and closed, then the mouse held on the ground
  [onetouch-run]="30 tap 1164 449;60 tap 460 495;380 tap 640 635;430 press 640 420"
  # the help pages opened from the settings (an achievement), then the achievements view
  [achievements]="30 tap 1238 108;60 tap 400 582;100 tap 1058 112;140 tap 96 440;200 tap 294 332"
  [leaderboard]="30 tap 96 440;90 tap 294 384"
)
declare -A expect=(
  [skills]="HUD/Skills/textGoldTime" [advert]="ServiceViews/AdCard/countdown"
  [onetouch]="Popups/popups[8]/Button_Watch" [onetouch-run]="HUD/Button_OneTouch/textTime"
  [achievements]="ServiceViews/socialView/frame/achievements/content/achievement[1]/progress"
  [leaderboard]="ServiceViews/socialView/frame/leaderboard/score[0]"
)
for lang in en ko; do
  for view in "${!services[@]}"; do
    tr ';' '\n' <<< "${services[$view]}" > "$work/$view.txt"
    run "$view-$lang" "$lang" 600 "$work/$view.txt" "$seed"
    python3 "$check" "$work/$view-$lang.tsv" "$out/play-$view-$lang.png" --shown "${expect[$view]}"
  done
done
echo "frontend: play in English and Korean, every popup and the store's confirmation, the skills, the adverts and the game-services views checked; pictures in $out"
