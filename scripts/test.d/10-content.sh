#!/usr/bin/env bash
# The committed tables and texts must be exactly what the balance generator writes,
# and the generator must refuse hand-written texts that take a quest description's number.
set -euo pipefail
cd "$(dirname "$0")/../.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 tools/balance/generate.py --out "$work/assets"
for dir in tables texts; do
  if ! diff -r "assets/$dir" "$work/assets/$dir" > "$work/diff.txt"; then
    head -n 40 "$work/diff.txt"
    echo "assets/$dir differs from the generator's output: run python3 tools/balance/generate.py" >&2
    exit 1
  fi
done

mkdir "$work/clash"
printf '# a text that collides with a quest description\n700\tNot a quest\n' > "$work/clash/en.tsv"
if python3 tools/balance/generate.py --out "$work/clash-out" --texts "$work/clash" 2> "$work/clash.txt"; then
  echo "the generator accepted text 700 in a hand-written table" >&2
  exit 1
fi
grep -q "remove 700" "$work/clash.txt" || { cat "$work/clash.txt" >&2; exit 1; }
echo "content: generated files match, quest description numbers guarded"
