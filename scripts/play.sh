#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it in a window.
# Extra arguments go to the game (see: build/release/stratovex --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh release
exec build/release/stratovex "$@"
