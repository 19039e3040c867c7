#!/usr/bin/env bash
source "$(dirname "$0")/common.sh"

# The world's pictures: the main scene on each of the five planets with its buildings and
# ship parts at a different build stage (and on the first at the tallest), each level plate
# clear of its part, the backdrop layers, and every random event (rain, a breakdown with its
# sign beside the drill's plate, a treasure cube, the UFO, the cannon and its shell, the UFO's
# fall as a wreck, the hero),
# from games prepared to meet each event on their first frames, in English and Korean.

craft() { # name [python lines that change the game] -> $work/world-$1, a data folder
  prepared_game "$work/world-$1" "$(cat <<'PY'
game.update(m_iOpState=1, m_iTutorial=1, m_dUserGold=2e6, m_dUserStar=500)
def planet(p, stage):
    # The planet on show, its factory and depot and the ship's lines at one build stage.
    game["m_iPlanetKind"] = p
    game["m_iFactoryLv"][p] = game["m_iCargoLv"][p] = [0, 5, 12, 20, 30][stage]
    game["m_iEngineLv"] = game["m_iPowerLv"] = game["m_iDrillLv"] = [0, 4, 8, 13, 18][stage]
def next_km(km):
    # The drill about to pass kilometre km, where the depth's events are drawn.
    p = game["m_iPlanetKind"]
    game["m_fKMeter"][p] = km - 1.0
    game["m_fMeter1000"][p] = 999.9
PY
)
${2:-}"
  # The rating request that arriving on the fourth planet brings has been seen.
  echo "reivew=1" > "$work/world-$1/settings.txt"
}

world_shown=(--shown World/srScroll --shown World/srDeep --shown World/srRocks --shown World/animStation
  --shown World/animFactory --shown World/animCargo --shown World/gob_drill/animEngine
  --shown World/gob_drill/animPower)
# Each level plate beside its part, clear of its picture's box.
world_shown+=(--apart "World/animFactory,HUD/Levels/textlvPlate" --apart "World/animCargo,HUD/Levels/textlvCargoPlate"
  --apart "World/gob_drill/animEngine,HUD/Levels/textEngineLvPlate"
  --apart "World/gob_drill/animPower,HUD/Levels/textPowerLvPlate"
  --apart "World/gob_drill/animDrill,HUD/Levels/textDrillLvPlate")

# Planet p at build stage p, and the first planet at the last, tallest stage.
declare -A planet_game=([planet0]="planet(0, 0)" [planet1]="planet(1, 1)" [planet2]="planet(2, 2)"
  [planet3]="planet(3, 3)" [planet4]="planet(4, 4)" [planet0-top]="planet(0, 4)")
for name in planet0 planet1 planet2 planet3 planet4 planet0-top; do
  craft "$name" "${planet_game[$name]}"
  for lang in en ko; do
    save_from=$work/world-$name run "$name-$lang" "$lang" 90 /dev/null --skip-title
    python3 "$check" "$work/$name-$lang.tsv" "$out/play-$name-$lang.png" "${world_shown[@]}"
  done
done

# The events, each from its own game: name, what the game is made, the frames to run, the
# input, and the object that must show at the end.
ufo_at="840 120"
declare -A event_game=(
  [rain]="planet(0, 1); next_km(5)"
  [cube]="planet(0, 1); next_km(3); game['arLabState'][0]['state'][0] = 1"
  [ufo]="planet(0, 2); next_km(7); game['arMineralState'][0]['state'][0] = 40"
  [ufofall]="planet(0, 2); next_km(7); game['arMineralState'][0]['state'][0] = 40"
  [cannon]="planet(0, 2); next_km(7); game['arMineralState'][0]['state'][0] = 40
game['arLabState'][0]['state'][14] = 3"
  [hero]="planet(0, 1); game['m_dTouchCount'] = 1499"
  [warp]="planet(0, 1)"
  # Ten metres short of kilometre 6, so the cargo's size is known when the drill gets there.
  [breakdown]="planet(0, 0); next_km(6); game['m_fMeter1000'][0] = 990.0"
)
declare -A event_frames=([rain]=90 [cube]=60 [ufo]=100 [ufofall]=130 [cannon]=110 [hero]=200 [warp]=150
  [breakdown]=90)
# The breakdown is an even chance at its kilometre: this seed's roll brings it.
declare -A event_seed=([breakdown]=3)
declare -A event_input=([ufofall]="100 tap $ufo_at" [hero]="5 tap 640 400"
  [warp]="5 tap ${button[planetmove]}
35 tap 466 385")
declare -A event_shown=([rain]=HUD/animRain [cube]="HUD/EventsShip/animCube[1]" [ufo]=World/UFO
  [ufofall]=World/UFO/wreck [cannon]=World/gobCannon [hero]=World/hero [warp]=HUD/Plane_ChangePlanet
  [breakdown]=HUD/EventsShip/labRepair)
# More to see: the hovering UFO whole, the sign beside the drill's plate.
declare -A event_checks=([ufo]="--hidden World/UFO/wreck"
  [breakdown]="--apart HUD/EventsShip/labRepair,HUD/Levels/textDrillLvPlate")
for event in rain cube ufo ufofall cannon hero warp breakdown; do
  craft "$event" "${event_game[$event]}"
  echo "${event_input[$event]:-}" > "$work/world-$event.txt"
  for lang in en ko; do
    run_seed=${event_seed[$event]:-1} save_from=$work/world-$event \
      run "$event-$lang" "$lang" "${event_frames[$event]}" "$work/world-$event.txt" --skip-title
    # shellcheck disable=SC2086 # the extra checks are words of their own
    python3 "$check" "$work/$event-$lang.tsv" "$out/play-$event-$lang.png" --shown "${event_shown[$event]}" \
      ${event_checks[$event]:-}
  done
done

# The opening story of a new game, each page with its own picture and the hint to click:
# the title tapped, then a page turned every 40 frames, the picture taken well into the page.
for page in 1 2 3 4 5; do
  {
    echo "5 tap 640 360"
    for turn in $(seq 1 $((page - 1))); do echo "$((100 + turn * 40)) tap 640 360"; done
  } > "$work/world-opening-$page.txt"
  for lang in en ko; do
    save_from="" run "opening$page-$lang" "$lang" $((100 + (page - 1) * 40 + 150)) "$work/world-opening-$page.txt"
    python3 "$check" "$work/opening$page-$lang.tsv" "$out/play-opening$page-$lang.png" \
      --shown FullScreen/Panel_Op/art --shown FullScreen/Panel_Op/textHint --shown FullScreen/Panel_Op/textInfo
  done
done
