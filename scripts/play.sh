#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game full screen from build/run/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build/run
exec ../spacecombat
