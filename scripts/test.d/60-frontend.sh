#!/usr/bin/env bash
# The real game in a window under Xvfb, played by scripted input in English and Korean: the
# title, a short play, the upgrade pages and the help, every popup, the labs, the skills and
# services, the quest board and the ending, the number styles, the save transfer, and motion and
# feedback with the reduced motion switch. Each check in frontend/ checks its runs' scene dumps
# and screenshots and keeps the screenshots in build/release/frontend/; the checks run side by
# side, each with its own windows.
set -euo pipefail
cd "$(dirname "$0")/../.."

mkdir -p build/release/frontend
FRONTEND_WORK=$(mktemp -d)
export FRONTEND_WORK
trap 'rm -rf "$FRONTEND_WORK"' EXIT

# The shipped content with the drill's first upgrade made free, so a fresh game can buy it.
cp -r assets "$FRONTEND_WORK/assets"
python3 - "$FRONTEND_WORK/assets/tables/drill.xml" <<'PY'
import re, sys
path = sys.argv[1]
rows = open(path, encoding="utf-8").read().split("<data>")
rows[2] = re.sub(r"<upgradeMoney>\d+</upgradeMoney>", "<upgradeMoney>0</upgradeMoney>", rows[2])
rows[2] = re.sub(r"<upgradeRequire(\d+)>\d+</", r"<upgradeRequire\1>0</", rows[2])
open(path, "w", encoding="utf-8").write("<data>".join(rows))
PY

# As many checks at once as there are cores, so that no run meets its time limit on a small machine.
limit=$(nproc)
declare -A pid
for check in scripts/test.d/frontend/*.sh; do
  name=$(basename "$check" .sh)
  [ "$name" = common ] && continue
  while [ "$(jobs -rp | wc -l)" -ge "$limit" ]; do wait -n || true; done
  bash "$check" > "$FRONTEND_WORK/$name.log" 2>&1 &
  pid[$name]=$!
done
failed=()
for name in "${!pid[@]}"; do
  if ! wait "${pid[$name]}"; then
    failed+=("$name")
    echo "frontend: the $name check failed:" >&2
    cat "$FRONTEND_WORK/$name.log" >&2
  fi
done
[ ${#failed[@]} -eq 0 ] || exit 1
echo "frontend: $(printf '%s ' $(printf '%s\n' "${!pid[@]}" | sort))checked; pictures in build/release/frontend"
