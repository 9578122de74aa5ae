#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/: the targets named on the
# command line, or everything (the game, its sounds, its tests and benchmarks) when none is named.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
