#!/usr/bin/env bash
source "$(dirname "$0")/common.sh"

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
