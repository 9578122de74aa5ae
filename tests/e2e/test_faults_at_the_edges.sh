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

# A 50 MB clipboard, then a clipboard owner that never answers.
head -c 50000000 /dev/zero | tr '\0' 'a' > "$WORK/big.txt"
start_game
xclip -selection clipboard -i "$WORK/big.txt"
play_and_quit "50 MB clipboard"
printf 'frozen owner' | xclip -selection clipboard -i &
sleep 0.5
pkill -STOP -x xclip || true
start_game
play_and_quit "clipboard owner that never answers"
pkill -CONT -x xclip || true; pkill -x xclip || true

# An input flood: ten thousand keys and clicks in about a second; the tick never stalls long.
start_game SPACECOMBAT_STATE_FILE="$WORK/state.txt"
xdotool mousemove 540 300
flood=()
for _ in $(seq 20); do
  xdotool key --delay 0 $(printf 'g %.0s' $(seq 250)) & flood+=($!)
  xdotool click --repeat 250 --delay 0 1 & flood+=($!)
done
for p in "${flood[@]}"; do wait "$p" || true; done
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the flood killed the game"
stop_game TERM || fail "exit status $? after the flood"
gap=$(sed -n 's/.*longestTickGapMs=\([0-9.]*\).*/\1/p' "$WORK/state.txt")
echo "longest gap between ticks during the flood: $gap ms"
[ -n "$gap" ] && awk -v g="$gap" 'BEGIN { exit !(g < 100) }' || fail "the tick stalled for $gap ms"
echo PASS
