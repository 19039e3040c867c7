#!/usr/bin/env bash
source "$(dirname "$0")/common.sh"

# The skills, the adverts and the game services, from a game past its opening story with
# labs 7 to 9 bought and stars to spend.
seed="$work/skill-seed"
"$game" --headless --skip-title --frames 1 --data-folder "$seed" --clock 2026-12-23T06:00:00Z 2> /dev/null
"$save" dump "$seed/savedGames.gd" > "$work/skill-seed.json"
python3 - "$work/skill-seed.json" <<'PY'
import json, sys
game = json.load(open(sys.argv[1]))
labs = game["arLabState"][0]["state"]
labs[7], labs[8], labs[9] = 3, 1, 1
game["m_dUserStar"] = 100.0
game["m_iOpState"] = 1
json.dump(game, open(sys.argv[1], "w"))
PY
"$save" load-json "$work/skill-seed.json" "$seed/savedGames.gd" > /dev/null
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
