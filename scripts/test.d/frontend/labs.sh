#!/usr/bin/env bash
source "$(dirname "$0")/common.sh"

# The labs, from a game under way: gold, stars, minerals on two planets, every lab a quest
# would open already open, the Star Refinery open, and lab 1 owned with its stamp an hour
# before the clock, so the gold save is on offer at the start.
lab_game() { # data folder [python lines that change the game further]
  prepared_game "$1" "$(cat <<'PY'
game.update(m_dUserGold=5e7, m_dUserStar=30000, m_iOpState=1, m_iTutorial=1,
            m_iStarRefineryState=2, m_sTimeLab1="12/23/2026 05:00:00")
labs = game["arLabState"][0]["state"]
for lab in list(range(13)) + [15]:
    labs[lab] = max(labs[lab], 0)
labs[1] = 1
game["arMineralState"][0]["state"][3] = 120
game["arMineralState"][4]["state"][3] = 30
game["m_fKMeter"][0] = 150.0
PY
)
${2:-}"
}

# Canvas centres in the lab popup: the tabs, lab i's button, the price button, mineral i,
# the sell (or buy) button, and the refinery's button on the quest board.
lab_tab() { echo "$((285 + 160 * $1)) 159"; }
lab_cell() { echo "$((249 + ($1 % 5) * 84)) $((227 + ($1 / 5) * 84))"; }
lab_price="860 576"
mineral_cell() { echo "$((251 + ($1 % 6) * 88)) $((237 + ($1 / 6) * 104))"; }
mineral_action="920 560"
refinery_button="912 110" # on the quest board
gold_save="281 112"
alarm="640 360"

# Collect the gold save, sell the cargo, then buy lab 0 for gold, lab 7 up to level 2, three sets of repair
# kits and the first two workers (tapping each purchase's alarm away); read the ship info;
# sell mineral 3 from the minerals page; buy a refinery batch (through the quest board); end
# on the history page.
# Each run of the play stops at one of these points and keeps its last picture.
declare -A stop
{
  frame=10
  at() { echo "$frame tap $1"; frame=$((frame + 12)); }
  buy() { at "$lab_price"; at "$alarm"; }
  stop[goldsave]=$frame
  at "$gold_save"; frame=110; at "$alarm"
  at "1160 550" # sell the cargo
  at "${button[lab]}"
  at "$(lab_cell 0)"; buy
  at "$(lab_cell 7)"; buy; buy
  at "$(lab_cell 13)"; buy; buy; buy
  at "$(lab_cell 15)"; buy; at "$(lab_cell 16)"; buy
  stop[list]=$frame
  at "$(lab_tab 1)"; stop[info]=$frame
  at "$(lab_tab 2)"; at "$(mineral_cell 3)"; at "$mineral_action"; stop[minerals]=$frame
  at "$close"; at "${button[quest]}"; at "$refinery_button"; at "$(mineral_cell 5)"; at "$mineral_action"
  stop[refinery]=$frame
  at "$alarm"; at "$close"; at "${button[lab]}"; at "$(lab_tab 3)"; stop[history]=$((frame + 20))
} > "$work/labs-play.txt"
lab_game "$work/labs-game"
for lang in en ko; do
  for page in "${!stop[@]}"; do
    save_from="$work/labs-game" run "labs-$page-$lang" "$lang" "${stop[$page]}" "$work/labs-play.txt" --skip-title
  done
  python3 "$check" "$work/labs-goldsave-$lang.tsv" "$out/play-labs-goldsave-$lang.png" --shown HUD/lab1GoldSave
  python3 "$check" "$work/labs-list-$lang.tsv" "$out/play-labs-list-$lang.png" \
    --shown "Popups/popups[3]/labGrp[0]/detail/btnComplete" --text "Popups/popups[3]/labGrp[0]/textLab13=60" \
    --hidden "Popups/popups[3]/labGrp[0]/imgBtn[17]/imageRock[17]" \
    --shown "Popups/popups[3]/labGrp[0]/imgBtn[18]/imageRock[18]"
  python3 "$check" "$work/labs-info-$lang.tsv" "$out/play-labs-info-$lang.png" \
    --shown "Popups/popups[3]/labGrp[1]/labDrillCamera" --text "Popups/popups[3]/labGrp[1]/planet[0]/meter[0]=150"
  python3 "$check" "$work/labs-minerals-$lang.tsv" "$out/play-labs-minerals-$lang.png" \
    --text "Popups/popups[3]/labGrp[2]/mineral[3]/text_mineralCnt[3]=0"
  python3 "$check" "$work/labs-refinery-$lang.tsv" "$out/play-labs-refinery-$lang.png" \
    --shown "Popups/popups[5]/refinery/detail" --shown Messages/alarmPopup
  python3 "$check" "$work/labs-history-$lang.tsv" "$out/play-labs-history-$lang.png" \
    --shown "Popups/popups[3]/labGrp[3]/content/labHistory[0]/group_Mineral" \
    --shown "Popups/popups[3]/labGrp[3]/content/labHistory[1]/group_Gold" \
    --shown "Popups/popups[3]/labGrp[3]/content/labHistory[2]/group_Gold"
done

# Quit after that play and come back an hour later: the purchases and the history are
# kept, and the gold save is on offer again.
for lang in en ko; do
  { echo "10 tap ${button[lab]}"; echo "30 tap $(lab_tab 3)"; } > "$work/labs-return.txt"
  save_from="$work/data-labs-history-$lang" clock=2026-12-23T07:00:30Z \
    run "labs-return-$lang" "$lang" 60 "$work/labs-return.txt" --skip-title
  python3 "$check" "$work/labs-return-$lang.tsv" "$out/play-labs-return-$lang.png" --shown HUD/lab1GoldSave \
    --shown "Popups/popups[3]/labGrp[3]/content/labHistory[0]/group_Mineral" \
    --shown "Popups/popups[3]/labGrp[3]/content/labHistory[1]/group_Gold"
done

# What bought labs do on the main screen: the cube finder's indicator, the sale multiplier
# (lab 10 at level 2), the cannon with shells in stock, two workers dressed for work.
for lang in en ko; do
  lab_game "$work/labs-effects-game" \
    'labs[:] = [1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 1, 1, 40, 40, 1, 1, 0, -1, -1]
game["m_iFactoryLv"][0] = 14; game["m_sTimeLab1"] = ""'
  echo "600 tap 640 200" > "$work/labs-effects.txt"
  save_from="$work/labs-effects-game" run "labs-effects-$lang" "$lang" 300 "$work/labs-effects.txt" --skip-title
  python3 "$check" "$work/labs-effects-$lang.tsv" "$out/play-labs-effects-$lang.png" --shown HUD/TopBar/labCube \
    --text "HUD/TopBar/labIcon_10/textLab10=X 4" --shown World/gobCannon --hidden HUD/lab1GoldSave
done
