#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: core, adapters, golden replays and
# end-to-end under Xvfb; then the same core, adapter and replay tests under the address and
# undefined-behaviour sanitizers, a soak of two million ticks of random play, and a short run of
# every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
(cd build && ctest --output-on-failure --timeout 300 "$@")
bash scripts/sanitize.sh
bash scripts/soak.sh 2000000 1
bash scripts/fuzz.sh 30
