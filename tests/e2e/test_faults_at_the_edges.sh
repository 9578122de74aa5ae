#!/usr/bin/env bash
# Whatever the machine lacks or the player throws at it, the game starts, plays and quits cleanly.
source "$(dirname "$0")/lib.sh"
start_display

play_and_quit() {
  local what=$1
  sleep 2
  xdotool mousemove 540 300 click 1 key g; sleep 1
  kill -0 "$GAME_PID" 2>/dev/null || fail "$what: the game died"
  xdotool key q
  wait_exit || fail "$what: exit status $?"
  [ "$(wc -l < "$RUN/ShipSettings.txt")" -eq 23 ] || fail "$what: settings not saved"
  echo "ok: $what"
}

# Every sound file missing.
mkdir -p "$WORK/wavs" && mv "$RUN"/*.wav "$WORK/wavs"/
start_game; play_and_quit "every WAV missing"

# Every sound file corrupt: garbage, truncated headers, an empty file.
for f in shotgun explosion1 rpg starwars rpg1 Phaserxx cantina r2d2; do head -c 3000 /dev/urandom > "$RUN/$f.wav"; done
printf 'RIFF\xff\xff\xff\x7fWAVEfmt ' > "$RUN/rpg.wav"; : > "$RUN/r2d2.wav"
start_game; play_and_quit "every WAV corrupt"
rm -f "$RUN"/*.wav; mv "$WORK/wavs"/*.wav "$RUN"/

# No sound card: the real driver finds no device (as on a machine without one).
start_game SDL_AUDIODRIVER=alsa AUDIODEV=no-such-device; play_and_quit "no audio device"

# No speech data at all, and no joystick (none is attached here).
start_game ESPEAK_DATA_PATH="$WORK/no-espeak-data"; play_and_quit "espeak data missing"

# Helpers this script starts are ended by their PIDs; a stopped one would outlive the display.
helpers=()
end_helpers() {
  for p in "${helpers[@]}"; do kill -CONT "$p" 2>/dev/null || true; kill "$p" 2>/dev/null || true; done
  for p in "${helpers[@]}"; do wait "$p" 2>/dev/null || true; done
  helpers=()
}
trap 'end_helpers; cleanup' EXIT

# A 50 MB clipboard, then a clipboard owner that never answers. xclip stays in the foreground
# (-quiet), so its PID is the one started here.
head -c 50000000 /dev/zero | tr '\0' 'a' > "$WORK/big.txt"
start_game
xclip -quiet -selection clipboard -i "$WORK/big.txt" >/dev/null 2>&1 & helpers+=($!)
for _ in $(seq 50); do xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1 && break; sleep 0.1; done
play_and_quit "50 MB clipboard"
printf 'frozen owner' | xclip -quiet -selection clipboard -i >/dev/null 2>&1 & helpers+=($!)
for _ in $(seq 50); do
  [ "$(timeout 1 xclip -o -selection clipboard 2>/dev/null)" = "frozen owner" ] && break
  sleep 0.1
done
kill -STOP "${helpers[-1]}"
start_game
play_and_quit "clipboard owner that never answers"
end_helpers

# An input flood: ten thousand keys and clicks as fast as two low-priority senders make them.
# The flood slows any program on this machine, so the game's longest gap between ticks is judged
# against the bare stack's (SDL2, GL, ImGui's demo window) longest gap between frames under the
# same flood: it may take twice that plus two ticks. Both ignore their first 1.5 s, and each is
# warm before its flood starts.
flood() {
  xdotool search --name "$1" windowfocus --sync mousemove 540 300
  local keys clicks
  nice -n 19 xdotool key --delay 0 $(printf 'g %.0s' $(seq 5000)) & keys=$!
  nice -n 19 xdotool click --repeat 5000 --delay 0 1 & clicks=$!
  wait "$keys" || true
  wait "$clicks" || true
  sleep 1
}
start_game SPACECOMBAT_STATE_FILE="$WORK/state.txt"
sleep 1
flood '^1$'
kill -0 "$GAME_PID" 2>/dev/null || fail "the flood killed the game"
stop_game TERM || fail "exit status $? after the flood"
game_gap=$(sed -n 's/.*longestTickGapMs=\([0-9.]*\).*/\1/p' "$WORK/state.txt")
"$(dirname "$GAME")/bare_scene" 0 > "$WORK/bare.txt" 2>&1 & bare=$!; helpers+=($bare)
for _ in $(seq 100); do xdotool search --name '^bare$' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 2
flood '^bare$'
kill -TERM "$bare"
wait "$bare" || fail "bare_scene: exit status $?"
helpers=()
bare_gap=$(sed -n 's/^longestGapMs=\([0-9.]*\)$/\1/p' "$WORK/bare.txt")
echo "longest gap during the flood: game $game_gap ms between ticks, bare stack $bare_gap ms between frames"
[ -n "$game_gap" ] && [ -n "$bare_gap" ] || fail "a gap was not reported"
awk -v g="$game_gap" -v b="$bare_gap" 'BEGIN { exit !(g <= 2 * b + 30) }' ||
  fail "the tick stalled for $game_gap ms (the bare stack for $bare_gap ms)"
echo PASS
