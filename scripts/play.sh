#!/usr/bin/env bash
# Installs what is missing, builds the game and what it needs to run (its sounds and pictures,
# its icons), and starts it full screen from build/run/. The tests are built by scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh spacecombat desktop_icons
cd build/run
exec ../spacecombat
