#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for the given number of
# seconds (default 30), two at a time, starting from the seed files in tests/fuzz/corpus/.
# A crash, a sanitizer report, a failed check or a run over 10 s per input fails the script; the
# input is kept in build-fuzz/artifacts/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-30}
jobs=${SPACECOMBAT_JOBS:-2}
cxx=$(command -v clang++-14 || command -v clang++)
cc=$(command -v clang-14 || command -v clang)

CC=$cc CXX=$cxx cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPACECOMBAT_FUZZ=ON \
    -DSPACECOMBAT_PLATFORM=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_targets

source scripts/sanitizer-env.sh
export SDL_AUDIODRIVER=dummy

run_target() {
    local name=$1 dir=$root/build-fuzz/fuzz-runs/$1
    mkdir -p "$dir/corpus" "$root/build-fuzz/artifacts/$name"
    # New inputs go to the working corpus; the committed seeds stay as they are. The targets work
    # in a scratch folder of their own, so every path is absolute.
    "$root/build-fuzz/$name" "$dir/corpus" "$root/tests/fuzz/corpus/$name" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$root/build-fuzz/artifacts/$name/" >"$dir/log" 2>&1
}

targets=()
for src in tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
failed=()
pids=()
names=()
wait_one() {
    local i=$1
    if ! wait "${pids[$i]}"; then failed+=("${names[$i]}"); fi
}
for name in "${targets[@]}"; do
    run_target "$name" &
    pids+=($!)
    names+=("$name")
    if [ ${#pids[@]} -ge "$jobs" ]; then
        wait_one 0
        pids=("${pids[@]:1}")
        names=("${names[@]:1}")
    fi
done
for i in "${!pids[@]}"; do wait_one "$i"; done

for name in "${targets[@]}"; do
    log=build-fuzz/fuzz-runs/$name/log
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 || true)
    echo "$name: ${execs:-?} runs, ${cov:-cov: ?}, ${ft:-ft: ?}"
done
if [ ${#failed[@]} -gt 0 ]; then
    for name in "${failed[@]}"; do
        echo "--- $name failed:"
        grep -E -A30 'ERROR|fuzz check failed|deadly signal|timeout' "build-fuzz/fuzz-runs/$name/log" | head -60 || true
    done
    exit 1
fi
