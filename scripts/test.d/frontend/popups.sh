#!/usr/bin/env bash
source "$(dirname "$0")/common.sh"

# One run per popup that ends with it open (started past the title).
for popup in "${!button[@]}"; do
  { opening skip; echo "360 tap ${button[$popup]}"; } > "$work/open-$popup.txt"
  run "open-$popup" en 400 "$work/open-$popup.txt" --skip-title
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
