#!/usr/bin/env bash
# The real game in a window under Xvfb: a short scripted play (taps, a sale, an upgrade,
# every popup opened and closed, a planet change, the buttons clicked by their paths), in
# English and in Korean, then one run per popup that ends with it open. Each run's scene dump and screenshot are checked and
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

# The main screen's buttons, clicked by their paths, and the popup each opens (its index).
declare -A button=(
  [planetmove]=HUD/Menu/Button_PlanetMove [store]=HUD/Menu/Button_Store [lab]=HUD/Menu/Button_Lab
  [quest]=HUD/Menu/Button_Quest [help]=HUD/Menu/Button_Help [setup]=HUD/Button_Setup
  [upgrade-factory]=HUD/Button_UpgradeFactory [upgrade-ship]=HUD/Button_UpgradeShip
  [upgrade-cargo]=HUD/Button_UpgradeCargo
)
declare -A popup_of=(
  [planetmove]=0 [store]=6 [lab]=3 [quest]=4 [help]=7 [setup]=2 [upgrade-factory]=1 [upgrade-ship]=1
  [upgrade-cargo]=1
)
close() { echo "Popups/popups[${popup_of[$1]}]/Button_Close"; }

run() { # name lang frames script -> dump and screenshot of the last frame
  local name=$1 lang=$2 frames=$3 script=$4
  rm -rf "$work/data-$name"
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
    echo "360 click HUD/animSelling"                          # sell the cargo
    echo "420 click ${button[upgrade-ship]}"                   # buy the first drill upgrade
    echo "460 click Popups/popups[1]/page_Drill/drill.content/drill[0]/Drill_1"
    echo "560 click $(close upgrade-ship)"                    # once the celebration is over
    frame=600
    for popup in planetmove store lab quest help setup upgrade-factory upgrade-cargo; do
      echo "$frame click ${button[$popup]}"; echo "$((frame + 30)) click $(close $popup)"
      frame=$((frame + 60))
    done
    # Darkiron, the second planet, is open from the start; the station takes it there.
    echo "$frame click ${button[planetmove]}"; echo "$((frame + 30)) click Popups/popups[0]/Button_Planet[1]"
  } > "$work/play-$lang.txt"
  run "$lang" "$lang" 1500 "$work/play-$lang.txt"
  python3 "$check" "$work/$lang.tsv" "$out/play-$lang.png" "${main_screen[@]}" \
    --text HUD/Levels/textDrillLv=1 --text-not HUD/TopBar/text_userGold=0 \
    --hidden Popups/panel_Popup --ground bluish
done

for popup in "${!button[@]}"; do
  { opening; echo "360 click ${button[$popup]}"; } > "$work/open-$popup.txt"
  run "open-$popup" en 400 "$work/open-$popup.txt"
  python3 "$check" "$work/open-$popup.tsv" "$out/play-open-$popup.png" --shown Popups/panel_Popup \
    --shown HUD/TopBar/text_userGold
done
# A store offer asks before it buys: its confirmation, in both languages.
for lang in en ko; do
  { opening; echo "360 click ${button[store]}"; echo "400 click Popups/popups[6]/storeOffer[0]/BuyOK_0"; } \
    > "$work/confirm-$lang.txt"
  run "confirm-$lang" "$lang" 440 "$work/confirm-$lang.txt"
  python3 "$check" "$work/confirm-$lang.tsv" "$out/play-confirm-$lang.png" --shown "Messages/subPopups[0]" \
    --shown "Messages/subPopups[0]/textSubPopup" --shown "Messages/subPopups[0]/Button_BuyOK" \
    --shown "Messages/subPopups[0]/Button_BuyCancel" --shown "Popups/popups[6]"
done
echo "frontend: play in English and Korean, every popup and the store's confirmation checked; pictures in $out"
