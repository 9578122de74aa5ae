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

echo PASS
