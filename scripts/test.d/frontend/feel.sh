#!/usr/bin/env bash
source "$(dirname "$0")/common.sh"

# Motion and feedback: the reduced motion switch turned on in the settings and kept for the
# next run, a sale's gold burst and rising amount with motion and without it, an upgrade's
# celebration with motion and without it, the hint over a level plate sized to its name, and
# a shop row pointed at, naming its gold and saying what its level gives; in English and Korean.
switch="640 494"
mark="Popups/popups[2]/Button_ReducedMotion/checkBox/reducedMotionCheckIcon"
dots_shown() { grep -c '^HUD/Effects/dot\[' "$1" || true; }

for lang in en ko; do
  # The switch turned on, its mark shown.
  { opening; echo "360 tap ${button[setup]}"; echo "390 tap $switch"; } > "$work/feel-switch-$lang.txt"
  run "feel-switch-$lang" "$lang" 420 "$work/feel-switch-$lang.txt"
  python3 "$check" "$work/feel-switch-$lang.tsv" "$out/play-feel-switch-$lang.png" --shown "$mark" \
    --shown "Popups/popups[2]/Button_ReducedMotion/caption" --shown "Popups/popups[2]/titleBar"
  grep -q '^reduced_motion=on$' "$work/data-feel-switch-$lang/settings.txt" ||
    { echo "frontend: the switch was not stored ($lang)" >&2; exit 1; }

  # A sale, with motion: dots fly and the amount rises beside the sell button.
  { opening; echo "360 tap 1160 550"; } > "$work/feel-sale-$lang.txt"
  run "feel-sale-$lang" "$lang" 372 "$work/feel-sale-$lang.txt"
  python3 "$check" "$work/feel-sale-$lang.tsv" "$out/play-feel-sale-$lang.png" --shown "HUD/Effects/number[0]" \
    --text "HUD/Effects/number[0]=+51" --text HUD/TopBar/text_userGold=51
  [ "$(dots_shown "$work/feel-sale-$lang.tsv")" -gt 10 ] ||
    { echo "frontend: a sale threw no gold ($lang)" >&2; exit 1; }

  # The same sale in a new game that finds the stored switch: the amount, no dots.
  rm -rf "$work/kept-$lang" && mkdir -p "$work/kept-$lang"
  cp "$work/data-feel-switch-$lang/settings.txt" "$work/kept-$lang/"
  save_from="$work/kept-$lang" run "feel-still-$lang" "$lang" 372 "$work/feel-sale-$lang.txt"
  python3 "$check" "$work/feel-still-$lang.tsv" "$out/play-feel-still-$lang.png" \
    --shown "HUD/Effects/number[0]" --text "HUD/Effects/number[0]=+51"
  [ "$(dots_shown "$work/feel-still-$lang.tsv")" -eq 0 ] ||
    { echo "frontend: dots thrown with reduced motion on ($lang)" >&2; exit 1; }

  # The first drill upgrade bought in the same new game: its celebration's picture holds its
  # size through the burst; with motion, bought in the first game, it swells.
  { opening; echo "360 tap ${button[upgrade-ship]}"; echo "400 tap 1050 300"; } > "$work/feel-buy-$lang.txt"
  save_from="$work/kept-$lang" run "feel-buy-still-$lang" "$lang" 447 "$work/feel-buy-$lang.txt"
  python3 "$check" "$work/feel-buy-still-$lang.tsv" "$out/play-feel-buy-still-$lang.png" \
    --width "FullScreen/Panel_upgradeEff/front=0..200"
  [ "$(dots_shown "$work/feel-buy-still-$lang.tsv")" -eq 0 ] ||
    { echo "frontend: dots thrown at a purchase with reduced motion on ($lang)" >&2; exit 1; }
  run "feel-buy-$lang" "$lang" 447 "$work/feel-buy-$lang.txt"
  python3 "$check" "$work/feel-buy-$lang.tsv" "$out/play-feel-buy-$lang.png" \
    --width "FullScreen/Panel_upgradeEff/front=201..1000"

  # The factory's level plate pointed at: the hint above it fits its name.
  { opening; echo "360 move 320 271"; } > "$work/feel-hint-$lang.txt"
  run "feel-hint-$lang" "$lang" 380 "$work/feel-hint-$lang.txt"
  python3 "$check" "$work/feel-hint-$lang.tsv" "$out/play-feel-hint-$lang.png" --shown hoverHint/caption \
    --apart hoverHint,HUD/Levels/textlvPlate --width hoverHint=56..180

  # A drill row pointed at: its gold is named above the icon, the row says what it gives,
  # and the upgrade button's badge and the selected tab show.
  row="Popups/popups[1]/previewGrp[0]/page_Drill/drill.content/drill[1]/drill[1]"
  { opening; echo "360 tap ${button[upgrade-ship]}"; echo "400 move 904 388"; } > "$work/feel-row-$lang.txt"
  run "feel-row-$lang" "$lang" 420 "$work/feel-row-$lang.txt"
  python3 "$check" "$work/feel-row-$lang.tsv" "$out/play-feel-row-$lang.png" --shown hoverHint/caption \
    --shown "$row.textGives" --text-not "$row.textGives=" --shown "Popups/popups[1]/menuSelect[0]/underline" \
    --shown "Popups/popups[1]/Tab_Drill/badge" --shown "Popups/popups[1]/titleBar"
done
