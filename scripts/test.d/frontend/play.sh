#!/usr/bin/env bash
source "$(dirname "$0")/common.sh"

# A short play through the title, the opening, a sale, an upgrade, every popup opened and
# closed, and a planet change, in English and Korean.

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
    echo "420 tap ${button[upgrade-ship]}"; echo "460 tap 1050 300"  # buy the first drill upgrade
    echo "500 tap $upgrade_close"
    frame=540
    for popup in planetmove store lab quest help setup upgrade-factory upgrade-cargo; do
      echo "$frame tap ${button[$popup]}"; echo "$((frame + 30)) tap ${close_of[$popup]:-$close}"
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
