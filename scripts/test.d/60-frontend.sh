#!/usr/bin/env bash
# The real game in a window under Xvfb: the title (at rest, loading, asking to quit), a
# short scripted play through it (taps, a sale, an upgrade, every popup opened and closed,
# a planet change), the upgrade pages with a row pointed at and the help pages turned, in
# English and in Korean, then one run per popup that ends with it open (started with
# --skip-title). Each run's scene dump and screenshot are checked and the screenshots kept
# in build/release/frontend/.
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
  # (with save_from set, the run starts from a copy of that data folder)
  local name=$1 lang=$2 frames=$3 script=$4
  shift 4
  rm -rf "$work/data-$name"
  if [ -n "${save_from:-}" ]; then cp -r "$save_from" "$work/data-$name"; fi
  # A fixed frame time, seed and clock: the same play whatever the machine's load.
  if ! timeout 120 xvfb-run -a "$game" --lang "$lang" --frames "$frames" --assets "$work/assets" \
      --fixed-dt 0.016666 --seed 1 --clock "${clock:-2026-12-23T06:00:00Z}" \
      --data-folder "$work/data-$name" --input-script "$script" --dump-scene "$work/$name.tsv" \
      --screenshot "$out/play-$name.png" --screenshot-frame "$((frames - 1))" "$@" 2> "$work/$name.err"; then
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

title=(--shown Title/prompt --shown Title/view/ground --hidden Popups/panel_Popup)
for lang in en ko; do
  k=$([ "$lang" = ko ] && echo 1 || echo 0)
  : > "$work/title-$lang.txt"
  run "title-$lang" "$lang" 30 "$work/title-$lang.txt"
  python3 "$check" "$work/title-$lang.tsv" "$out/play-title-$lang.png" "${title[@]}" \
    --shown "Title/imgTitle[$k]/name" --shown "Title/prompt/textTouch[$k]" --hidden Title/loading \
    --hidden Title/popupExit
  # A click starts the load: the bar shows until the main scene takes over.
  echo "10 tap 640 420" > "$work/title-loading-$lang.txt"
  run "title-loading-$lang" "$lang" 13 "$work/title-loading-$lang.txt"
  python3 "$check" "$work/title-loading-$lang.tsv" "$out/play-title-loading-$lang.png" \
    --shown Title/loading/textLoading --shown Title/loading/loadingBarBase/bar
  echo "10 key Escape" > "$work/title-quit-$lang.txt"
  run "title-quit-$lang" "$lang" 30 "$work/title-quit-$lang.txt"
  python3 "$check" "$work/title-quit-$lang.tsv" "$out/play-title-quit-$lang.png" \
    --shown "Title/popupExit/textExit[0]" --shown Title/popupExit/Button_ExitOK
done

# The upgrade pages: the drill page with the mouse on its third row, then the factory and
# cargo pages by their tabs with a row pointed at; the help turned to its price page and back.
upgrade_popup=Popups/popups[1]
for lang in en ko; do
  { opening; echo "360 tap ${button[upgrade-ship]}"; echo "400 move 700 560"; } > "$work/upgrade-drill-$lang.txt"
  run "upgrade-drill-$lang" "$lang" 430 "$work/upgrade-drill-$lang.txt"
  python3 "$check" "$work/upgrade-drill-$lang.tsv" "$out/play-upgrade-drill-$lang.png" \
    --shown "$upgrade_popup/previewGrp[0]/textPoint[0]" --shown "$upgrade_popup/preivewDrill/animDrill" \
    --hidden "$upgrade_popup/previewGrp[3]"
  # A new game: drill level 5 waits for its lab from the first opening of the page.
  { opening; echo "360 tap ${button[upgrade-ship]}"; echo "390 wheel 800 400 -6"; } > "$work/upgrade-locked-$lang.txt"
  run "upgrade-locked-$lang" "$lang" 420 "$work/upgrade-locked-$lang.txt"
  row="$upgrade_popup/previewGrp[0]/page_Drill/drill.content/drill[4]"
  python3 "$check" "$work/upgrade-locked-$lang.tsv" "$out/play-upgrade-locked-$lang.png" \
    --shown "$row/drill[4].textOpenInfo" --hidden "$row/Drill_5" --shown "$row/drill[4].title"
  for page in 3 4; do
    tab=$((20 + 20 + page * 172 + 82))
    { opening; echo "360 tap ${button[upgrade-ship]}"; echo "390 tap $tab 165"; echo "420 move 700 400"; } \
      > "$work/upgrade-$page-$lang.txt"
    run "upgrade-$page-$lang" "$lang" 450 "$work/upgrade-$page-$lang.txt"
    python3 "$check" "$work/upgrade-$page-$lang.tsv" "$out/play-upgrade-$page-$lang.png" \
      --shown "$upgrade_popup/previewGrp[$page]/textPoint[$page]" --hidden "$upgrade_popup/previewGrp[0]"
  done
  { opening; echo "360 tap ${button[help]}"; for f in $(seq 380 10 440); do echo "$f tap 758 456"; done; } \
    > "$work/help-prices-$lang.txt"
  run "help-prices-$lang" "$lang" 470 "$work/help-prices-$lang.txt"
  python3 "$check" "$work/help-prices-$lang.tsv" "$out/play-help-prices-$lang.png" \
    --shown "Popups/popups[7]/helpPages[7]/price[0]/textHelp_7[0]" --text "Popups/popups[7]/textPage=-  8 / 9  -" \
    --shown Popups/popups[7]/textShortcuts/heading
  { opening; echo "360 tap ${button[help]}"; echo "380 tap 522 456"; } > "$work/help-left-$lang.txt"
  run "help-left-$lang" "$lang" 410 "$work/help-left-$lang.txt"
  python3 "$check" "$work/help-left-$lang.tsv" "$out/play-help-left-$lang.png" \
    --shown "Popups/popups[7]/helpPages[8]" --text "Popups/popups[7]/textPage=-  9 / 9  -"
done

for popup in "${!button[@]}"; do
  { opening skip; echo "360 tap ${button[$popup]}"; } > "$work/open-$popup.txt"
  run "open-$popup" en 400 "$work/open-$popup.txt" --skip-title
  python3 "$check" "$work/open-$popup.tsv" "$out/play-open-$popup.png" --shown Popups/panel_Popup \
    --shown HUD/TopBar/text_userGold
done
# The labs, from a game under way: gold, stars, minerals on two planets, every lab a quest
# would open already open, the Star Refinery open, and lab 1 owned with its stamp an hour
# before the clock, so the gold save is on offer at the start.
save_tool=build/release/stratovex-save
lab_game() { # data folder [python lines that change the game further]
  local folder=$1 more=${2:-}
  rm -rf "$folder"
  timeout 60 "$game" --headless --skip-title --frames 2 --assets "$work/assets" --data-folder "$folder" \
    --clock 2026-12-23T06:00:00Z > /dev/null 2>&1
  "$save_tool" dump "$folder/savedGames.gd" > "$work/labs.json"
  python3 - "$work/labs.json" "$more" <<'PY'
import json, sys
path = sys.argv[1]
game = json.load(open(path))
game.update(m_dUserGold=5e7, m_dUserStar=30000, m_iOpState=1, m_iTutorial=1,
            m_iStarRefineryState=2, m_sTimeLab1="12/23/2026 05:00:00")
labs = game["arLabState"][0]["state"]
for lab in list(range(13)) + [15]:
    labs[lab] = max(labs[lab], 0)
labs[1] = 1
game["arMineralState"][0]["state"][3] = 120
game["arMineralState"][4]["state"][3] = 30
game["m_fKMeter"][0] = 150.0
exec(sys.argv[2])
json.dump(game, open(path, "w"))
PY
  rm -rf "$folder"
  mkdir -p "$folder"
  "$save_tool" load-json "$work/labs.json" "$folder/savedGames.gd"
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
seed="$work/skill-seed"
"$game" --headless --skip-title --frames 1 --data-folder "$seed" --clock 2026-12-23T06:00:00Z 2> /dev/null
build/release/stratovex-save dump "$seed/savedGames.gd" > "$work/skill-seed.json"
python3 - "$work/skill-seed.json" <<'PY'
import json, sys
game = json.load(open(sys.argv[1]))
labs = game["arLabState"][0]["state"]
labs[7], labs[8], labs[9] = 3, 1, 1
game["m_dUserStar"] = 100.0
game["m_iOpState"] = 1
json.dump(game, open(sys.argv[1], "w"))
PY
build/release/stratovex-save load-json "$work/skill-seed.json" "$seed/savedGames.gd" > /dev/null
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
    save_from="$seed" run "$view-$lang" "$lang" 600 "$work/$view.txt" --skip-title
    python3 "$check" "$work/$view-$lang.tsv" "$out/play-$view-$lang.png" --shown "${expect[$view]}"
  done
done
# The quest board and the ending, from saves made out of a new game's: the opening and the
# tutorial done, the quests below FIRST finished, quest WAITING complete.
timeout 60 "$game" --headless --skip-title --frames 1 --data-folder "$work/seed" > /dev/null
build/release/stratovex-save dump "$work/seed/savedGames.gd" > "$work/seed.json"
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
  build/release/stratovex-save load-json "$work/save-$1.json" "$work/save-$1/savedGames.gd" > /dev/null
}
craft board 1 1     # quest 1 (hand over 5,800 gold) waits for its reward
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
  --hidden Popups/popups[4]/panel_not_touch --text HUD/TopBar/text_userGold=11.70K
{ echo "30 tap ${button[quest]}"; echo "60 tap $row0"; echo "150 tap 640 662"; } > "$work/ending-close.txt"
save_from="$work/save-ending" run ending-closed en 200 "$work/ending-close.txt" --skip-title
python3 "$check" "$work/ending-closed.tsv" "$out/play-ending-closed.png" --hidden FullScreen/Panel_Ending \
  --shown Popups/popups[4]

# A mid-game save with amounts whose scientific and engineering forms differ, shown in each
# number style on the main screen and in the drill list, in English and Korean.
save=build/release/stratovex-save
$save dump tests/fixtures/saves/mono-mid-game.gd | python3 -c '
import json, sys
record = json.load(sys.stdin)
record["m_dUserGold"] = 12345678901234.5
record["m_dUserStar"] = 98765
record["arMineralState"][3]["state"] = [12345 * (k + 1) ** 3 for k in range(18)]
json.dump(record, sys.stdout)' > "$work/rich.json"
$save load-json "$work/rich.json" "$work/rich.gd" > /dev/null
declare -A gold=([short]=12.34T [scientific]=1.23e13 [engineering]=12.34e12)
declare -A price=([short]=3.89K [scientific]=3.89e3 [engineering]=3.89e3)
price_label=Popups/popups[1]/previewGrp[3]/page_Factory/factory.content/factory[2]/factory[2].textBuyCost
# The factory list of the save's planet, where the third level is for sale.
{ echo "30 tap ${button[upgrade-factory]}"; echo "60 wheel 640 420 -1"; } > "$work/styles-upgrade.txt"
: > "$work/styles-main.txt"
for style in short scientific engineering; do
  mkdir -p "$work/styles-$style"
  cp "$work/rich.gd" "$work/styles-$style/savedGames.gd"
  # The rating request stays away: it would cover the amounts.
  printf 'number_style=%s\nreivew=1\n' "$style" > "$work/styles-$style/settings.txt"
  for lang in en ko; do
    for view in main upgrade; do
      name="style-$style-$view-$lang"
      save_from="$work/styles-$style" run "$name" "$lang" 150 "$work/styles-$view.txt" --skip-title
      prices=()
      [ "$view" = main ] || prices=(--text "$price_label=${price[$style]}")
      python3 "$check" "$work/$name.tsv" "$out/play-$name.png" --text "HUD/TopBar/text_userGold=${gold[$style]}" \
        "${prices[@]}"
    done
  done
done

# Save export and import: exported from one data folder through the settings popup, dropped
# on the window of another, confirmed; the record the second game saves when the run ends,
# right after the import, is the exported one. A damaged file is refused and changes nothing.
settings_open="360 tap ${button[setup]}"
export_button="812 552" import_button="984 552" import_confirm="535 444" transfer_ok="640 444"
{ opening; echo "$settings_open"; echo "400 tap $export_button"; } > "$work/export.txt"
run save-export en 440 "$work/export.txt"
python3 "$check" "$work/save-export.tsv" "$out/play-save-export.png" \
  --shown Messages/panelSaveTransfer/box/Button_SaveTransferOk
exported=("$work"/data-save-export/savedGames-*.json)
[ ${#exported[@]} -eq 1 ] && [ -f "${exported[0]}" ] || { echo "frontend: the export wrote no file" >&2; exit 1; }
for lang in en ko; do
  { opening; echo "$settings_open"; echo "400 drop ${exported[0]}"; } > "$work/import-ask.txt"
  run "save-import-ask-$lang" "$lang" 410 "$work/import-ask.txt"
  python3 "$check" "$work/save-import-ask-$lang.tsv" "$out/play-save-import-ask-$lang.png" \
    --shown Messages/panelSaveTransfer/box/Button_ImportConfirm
done
{ opening; echo "$settings_open"; echo "400 drop ${exported[0]}"; echo "420 tap $import_confirm"; } > "$work/import.txt"
run save-import en 421 "$work/import.txt"
$save load-json "${exported[0]}" "$work/exported.gd" > /dev/null
cmp <($save dump "$work/exported.gd") <($save dump "$work/data-save-import/savedGames.gd") ||
  { echo "frontend: the imported save differs from the exported one" >&2; exit 1; }
ls "$work"/data-save-import/savedGames.gd.replaced-* > /dev/null ||
  { echo "frontend: the save before the import was not kept" >&2; exit 1; }
# Through the desktop's clipboard within one run: exported, then imported from the clipboard.
{
  opening; echo "$settings_open"; echo "400 tap $export_button"; echo "430 tap $transfer_ok"
  echo "460 tap $import_button"; echo "490 tap $import_confirm"
} > "$work/clipboard.txt"
run save-clipboard en 491 "$work/clipboard.txt"
copied=("$work"/data-save-clipboard/savedGames-*.json)
$save load-json "${copied[0]}" "$work/copied.gd" > /dev/null
cmp <($save dump "$work/copied.gd") <($save dump "$work/data-save-clipboard/savedGames.gd") ||
  { echo "frontend: the save imported from the clipboard differs from the exported one" >&2; exit 1; }
head -c 300 "${exported[0]}" > "$work/damaged.json"
{ opening; echo "400 drop $work/damaged.json"; } > "$work/refused.txt"
for lang in en ko; do
  run "save-refused-$lang" "$lang" 410 "$work/refused.txt"
  python3 "$check" "$work/save-refused-$lang.tsv" "$out/play-save-refused-$lang.png" \
    --shown Messages/panelSaveTransfer/box/Button_SaveTransferOk --hidden Messages/panelSaveTransfer/box/Button_ImportConfirm
  ! ls "$work"/data-save-refused-$lang/savedGames.gd.replaced-* > /dev/null 2>&1 ||
    { echo "frontend: a refused import replaced the save" >&2; exit 1; }
done

echo "frontend: the title, play, the upgrade pages and the help in English and Korean, every popup, the store's confirmation, the quest board, the ending, the labs, the skills, the adverts, the game-services views, the number styles and the save transfer checked; pictures in $out"
