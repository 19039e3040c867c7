#!/usr/bin/env bash
source "$(dirname "$0")/common.sh"

# The quest board and the ending, from saves made out of a new game's: the opening and the
# tutorial done, the quests below FIRST finished, quest WAITING complete.
timeout 60 "$game" --headless --skip-title --frames 1 --data-folder "$work/seed" > /dev/null
"$save" dump "$work/seed/savedGames.gd" > "$work/seed.json"
craft() { # name first waiting -> $work/save-$name
  python3 - "$work/seed.json" "$work/save-$1.json" "$2" "$3" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
first, waiting = int(sys.argv[3]), int(sys.argv[4])
data.update(m_iOpState=1, m_iTutorial=1, m_dUserGold=10000.0, m_dTouchCount=31245.0)
data["m_fKMeter"] = [812.0, 640.0, 455.0, 390.0, 277.0]
for q in range(first):
    data["arQuestState"][q]["state"][2] = 2
data["arQuestState"][waiting]["state"][2] = 1
# The final quest asks for the level 20 drill in use.
data["m_iDrillLv"] = 20
data["arDrillState"][0]["state"] = [3] * 19 + [4]
json.dump(data, open(sys.argv[2], "w"))
PY
  mkdir -p "$work/save-$1"
  "$save" load-json "$work/save-$1.json" "$work/save-$1/savedGames.gd" > /dev/null
}
craft board 1 1     # quest 1 (hand over 4,300 gold) waits for its reward
craft ending 245 245
row0="640 241"
for lang in en ko; do
  echo "30 tap ${button[quest]}" > "$work/quest-open.txt"
  save_from="$work/save-board" run "quests-$lang" "$lang" 70 "$work/quest-open.txt" --skip-title
  python3 "$check" "$work/quests-$lang.tsv" "$out/play-quests-$lang.png" --shown Popups/popups[4] \
    --shown "Popups/popups[4]/board/rTrf/questContentList[0]/questGrp[0].imageSelect[1]" \
    --shown "Popups/popups[4]/board/rTrf/questContentList[1]/questGrp[1].textInfo" \
    --shown HUD/Menu/Button_Quest/questMark --text Popups/popups[4]/textCompleteCount=1
  { echo "30 tap ${button[quest]}"; echo "60 tap $row0"; } > "$work/quest-final.txt"
  save_from="$work/save-ending" run "ending-$lang" "$lang" 120 "$work/quest-final.txt" --skip-title
  python3 "$check" "$work/ending-$lang.tsv" "$out/play-ending-$lang.png" --shown FullScreen/Panel_Ending \
    --shown FullScreen/Panel_Ending/textTotals --shown FullScreen/Panel_Ending/Button_EndingClose
done
# A reward taken: the gold paid and the reward added, the next quest moved up; then the
# ending closed again by its button, back on the board.
{ echo "30 tap ${button[quest]}"; echo "60 tap $row0"; } > "$work/quest-claim.txt"
save_from="$work/save-board" run quest-claim en 200 "$work/quest-claim.txt" --skip-title
python3 "$check" "$work/quest-claim.tsv" "$out/play-quest-claim.png" --text Popups/popups[4]/textCompleteCount=2 \
  --hidden Popups/popups[4]/panel_not_touch --text HUD/TopBar/text_userGold=11.30K
{ echo "30 tap ${button[quest]}"; echo "60 tap $row0"; echo "150 tap 640 662"; } > "$work/ending-close.txt"
save_from="$work/save-ending" run ending-closed en 200 "$work/ending-close.txt" --skip-title
python3 "$check" "$work/ending-closed.tsv" "$out/play-ending-closed.png" --hidden FullScreen/Panel_Ending \
  --shown Popups/popups[4]
