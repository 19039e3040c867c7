#!/usr/bin/env bash
source "$(dirname "$0")/common.sh"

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
