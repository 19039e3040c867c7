#!/usr/bin/env bash
source "$(dirname "$0")/common.sh"

# The title at rest, loading, and asking to quit.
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
