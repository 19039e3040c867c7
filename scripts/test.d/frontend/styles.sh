#!/usr/bin/env bash
source "$(dirname "$0")/common.sh"

# A mid-game save with amounts whose scientific and engineering forms differ, shown in each
# number style on the main screen and in the drill list, in English and Korean.
$save dump tests/fixtures/saves/mono-mid-game.gd | python3 -c '
import json, sys
record = json.load(sys.stdin)
record["m_dUserGold"] = 12345678901234.5
record["m_dUserStar"] = 98765
record["arMineralState"][3]["state"] = [12345 * (k + 1) ** 3 for k in range(18)]
json.dump(record, sys.stdout)' > "$work/rich.json"
$save load-json "$work/rich.json" "$work/rich.gd" > /dev/null
declare -A gold=([short]=12.34T [scientific]=1.23e13 [engineering]=12.34e12)
declare -A price=([short]=3.97K [scientific]=3.97e3 [engineering]=3.97e3)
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
