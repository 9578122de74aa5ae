#!/usr/bin/env bash
# What each view adds to a frame, counted in instructions rather than timed: on this kind of
# machine one stretch's CPU time spreads by a tenth or more from the next, which hides what a view
# adds. The game replays bench/scripts/paused.script under callgrind: a paused game (a still scene,
# the cockpit's instruments moving) with each view opened and closed in turn. Only the frame's own
# work is counted (SdlApp::drawFrame and all it calls), with the software rasteriser kept on the
# drawing thread so its work is inside the frame; the sound, the timers and the pictures made in
# the background are left out, their upload in a frame too, so counting need not wait for them.
# Each count ends at a digest of the script, and each view's count per frame is held against the
# paused play counted before and after it. Needs valgrind
# (apt-get install valgrind), which the project's scripts do not install.
# Usage: bench/view_instructions.sh [build dir] [WxH=1920x1080]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
size=${2:-1920x1080}
script=$(cd "$(dirname "$0")/scripts" && pwd)/paused.script
command -v valgrind >/dev/null || { echo "needs valgrind (apt-get install valgrind)" >&2; exit 2; }
source "$(dirname "$0")/../tests/e2e/lib.sh" "$build/spacecombat" "$build/run"
awk -v w="${size%x*}" -v h="${size#*x}" 'BEGIN { print "screen", 11520 * w / h, 11520 }' | cat - "$script" >"$WORK/paused.script"
start_display "$size"
(cd "$RUN" && exec env SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0 valgrind --tool=callgrind --smc-check=all-non-file \
  --toggle-collect='*SdlApp::drawFrame()' --toggle-collect='*TextureCache::upload(*' --dump-before='*stateDigest*' --compress-strings=no \
  --dump-instr=no --dump-line=no "--callgrind-out-file=$WORK/cg" "$GAME" --replay "$WORK/paused.script") \
  >"$WORK/digests" 2>"$WORK/game.log" || fail "the replay under callgrind failed"

# Every count over the same still scene: the digests' hashes of the sprites all alike.
[ "$(awk '/ hash=/ { print $NF }' "$WORK/digests" | sort -u | wc -l)" = 1 ] || echo "the scene moved between counts" >&2
# The k-th dump holds the count the script's k-th digest ended: its name, frames (buffer swaps)
# and instructions.
awk '/^# counted: / { name = $3 } $1 == "digest" { print ++k, (name == "" ? "-" : name); name = "" }' "$script" |
  while read -r k name; do
    [ "$name" = - ] || awk -v name="$name" '/^cfn=/ { callee = substr($0, 5) } /^totals:/ { instr = $2 }
      /^calls=/ && callee == "SDL_GL_SwapWindow" { split($1, c, "="); frames += c[2] } END { print name, frames + 0, instr + 0 }' "$WORK/cg.$k"
  done | awk -v size="$size" '
    { name[NR] = $1; per[NR] = $2 ? $3 / $2 : 0; printf "size=%s %s frames=%d instructions_per_frame=%.0f\n", size, $1, $2, per[NR] }
    END {
      for (i = 1; i <= NR; i++) {
        if (name[i] == "play") continue
        plays = sum = 0
        for (j = i - 1; j <= i + 1; j += 2) if (name[j] == "play" && per[j] > 0) { plays++; sum += per[j] }
        if (plays && per[i] > 0) printf "size=%s view=%s ratio=%.3f (target <= 1)\n", size, name[i], per[i] / (sum / plays)
      }
    }'
