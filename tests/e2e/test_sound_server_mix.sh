#!/usr/bin/env bash
# On a desktop sound server (a PulseAudio daemon of the test's own with a null sink): the game's
# sounds and the announcer arrive as two named streams with their roles; the game's sounds step
# back while the announcer speaks; and a minute of play with the announcer talking over it at
# the default levels never clips the server's mix.
source "$(dirname "$0")/lib.sh"
METER="$(dirname "$GAME")/tools/wavsynth/wavsynth"
[ -x "$METER" ] || fail "no level meter at $METER"

PULSE_DIR="$WORK/pulse"
PULSE_PID=
CAPTURES=()
stop_sound_server() {
  local p
  for p in "${CAPTURES[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "$PULSE_PID" ] && kill "$PULSE_PID" 2>/dev/null && wait "$PULSE_PID" 2>/dev/null || true
}
trap 'stop_sound_server; cleanup' EXIT

# The daemon runs as whoever runs the test (CI runs as root), with its home and runtime folder in
# the test's own folder, so it meets no other server and leaves nothing behind.
mkdir -p "$PULSE_DIR/home" "$PULSE_DIR/runtime"
chmod 700 "$PULSE_DIR/runtime"
cat >"$PULSE_DIR/server.pa" <<EOF
load-module module-null-sink sink_name=speakers rate=44100 channels=2
set-default-sink speakers
load-module module-native-protocol-unix auth-anonymous=1 socket=$PULSE_DIR/native
EOF
HOME="$PULSE_DIR/home" XDG_RUNTIME_DIR="$PULSE_DIR/runtime" \
  pulseaudio --system=false --daemonize=no -n --exit-idle-time=-1 --disallow-exit \
  -F "$PULSE_DIR/server.pa" >"$WORK/pulse.log" 2>&1 &
PULSE_PID=$!
export PULSE_SERVER="unix:$PULSE_DIR/native"
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.2; done
pactl info >/dev/null 2>&1 || { cat "$WORK/pulse.log" >&2; fail "the sound server did not start"; }

# "index|stream name|role|application|icon" of every stream playing into the server.
streams() {
  pactl list sink-inputs | awk '
    function flush() { if (idx != "") print idx "|" name "|" role "|" app "|" icon; idx = name = role = app = icon = "" }
    /^Sink Input #/ { flush(); idx = substr($3, 2) }
    function value() { v = $0; sub(/^[^=]*= "/, "", v); sub(/"$/, "", v); return v }
    /^\t\tmedia.name = / { name = value() }
    /^\t\tmedia.role = / { role = value() }
    /^\t\tapplication.name = / { app = value() }
    /^\t\tapplication.icon_name = / { icon = value() }
    END { flush() }'
}
stream_index() { streams | awk -F'|' -v n="$1" '$2 == n { print $1; exit }'; }

# Waits up to ten seconds for the clipboard to be read aloud and cleared.
speak_and_wait() {
  printf '%s' "$1" | xclip -selection clipboard
  for _ in $(seq 100); do
    sleep 0.1
    [ -z "$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)" ] && return 0
  done
  fail "the announcer did not read \"$1\" within 10 s"
}

# Settings lines: mouse, music, no fighters, no asteroids, fake asteroids, fake fighters, voice,
# the three announcements, voice, rate twice, damage announcements, then the nine levels (0: the
# defaults).
settings() { printf '%s\r\n' TRUE TRUE "$1" "$1" FALSE FALSE TRUE "$2" "$2" "$2" "" 0 0 "$2" 0 0 0 0 0 0 0 0 0 >"$RUN/ShipSettings.txt"; }

# --- Two streams a mixer can tell apart, and the game's sounds lowered under the voice --------
# The theme is replaced by a steady tone of the test's own (a 441 Hz square wave, 16-bit stereo at
# 44100 Hz), so the game's level only changes when the game changes it.
for _ in $(seq 50); do printf '\x40\x1f\x40\x1f'; done >"$WORK/period.raw"  # +8000 on both sides
for _ in $(seq 50); do printf '\xc0\xe0\xc0\xe0'; done >>"$WORK/period.raw"  # -8000
{
  # 220 periods of 400 bytes: 88000 bytes of samples, half a second that loops without a seam.
  printf 'RIFF\xe4\x57\x01\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x02\x00\x44\xac\x00\x00\x10\xb1\x02\x00\x04\x00\x10\x00'
  printf 'data\xc0\x57\x01\x00'
  for _ in $(seq 220); do cat "$WORK/period.raw"; done
} >"$RUN/starwars.wav"
settings TRUE FALSE
start_display
start_game SDL_AUDIODRIVER=pulseaudio PULSE_SERVER="$PULSE_SERVER"

speak_and_wait "ready"
for _ in $(seq 50); do [ "$(streams | wc -l)" -ge 2 ] && break; sleep 0.2; done
echo "streams (index|name|role|application|icon):"
streams | sed 's/^/  /'
expected=("Game sounds|game|Space Combat|org.spacecombat.SpaceCombat"
          "Announcer|a11y|Space Combat|org.spacecombat.SpaceCombat")
for e in "${expected[@]}"; do
  streams | cut -d'|' -f2- | grep -qxF "$e" || fail "no stream \"$e\" on the server"
done
[ "$(streams | wc -l)" -eq 2 ] || fail "$(streams | wc -l) streams on the server, not 2"

# Each stream recorded on its own, at a rate that is plenty for a level.
parec --monitor-stream="$(stream_index "Game sounds")" --raw --format=s16le --rate=8000 --channels=1 \
  >"$WORK/game.raw" 2>>"$WORK/pulse.log" &
CAPTURES+=($!)
parec --monitor-stream="$(stream_index "Announcer")" --raw --format=s16le --rate=8000 --channels=1 \
  >"$WORK/voice.raw" 2>>"$WORK/pulse.log" &
CAPTURES+=($!)
sleep 2
for phrase in "the shields are holding and the fighters are closing in fast" \
              "two fighters on the radar, asteroids ahead, keep the sight steady"; do
  speak_and_wait "$phrase"
  sleep 2
done
kill "${CAPTURES[@]}"
wait "${CAPTURES[@]}" 2>/dev/null || true
CAPTURES=()
stop_game TERM || true

# Levels in 50 ms blocks. The voice is speaking in a block it is heard in; it is silent where no
# block within a second either way holds it (a fade and the server's latency lie in between).
levels() { od -An -v -td2 -w2 "$1" | awk '{ s += $1 * $1; if (++n == 400) { print sqrt(s / n); s = n = 0 } }'; }
paste <(levels "$WORK/game.raw") <(levels "$WORK/voice.raw") | awk '
  NF == 2 { game[NR] = $1; voice[NR] = $2; last = NR }
  function db(x) { return 20 * log(x / 32768) / log(10) }
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  END {
    for (b = 1; b <= last; b++) {
      if (voice[b] > 100) { speaking[++ns] = game[b]; continue }
      quiet = 1
      for (k = b - 20; k <= b + 20; k++) if (k >= 1 && k <= last && voice[k] > 100) quiet = 0
      if (quiet) silent[++nq] = game[b]
    }
    if (ns < 20 || nq < 20) { printf "too little to compare: %d blocks speaking, %d silent\n", ns, nq; exit 1 }
    s = median(speaking, ns); q = median(silent, nq)
    if (s <= 0 || q <= 0) { print "the game was silent"; exit 1 }
    printf "game sounds: %.1f dBFS with the voice silent (%d blocks), %.1f dBFS while it speaks (%d blocks): %.1f dB lower\n", db(q), nq, db(s), ns, db(q) - db(s)
    exit !(db(q) - db(s) >= 5)
  }' || fail "the game's sounds did not step back by 5 dB or more while the announcer spoke"

# --- A minute of play under the announcer, at the default levels ---------------------------
cp "$RUN_TEMPLATE/starwars.wav" "$RUN/starwars.wav"
settings FALSE TRUE
start_game SDL_AUDIODRIVER=pulseaudio PULSE_SERVER="$PULSE_SERVER"
parec -d speakers.monitor --raw --format=s16le --rate=44100 --channels=2 >"$WORK/mix.raw" 2>>"$WORK/pulse.log" &
CAPTURES+=($!)
# New text for the announcer every five seconds, over the explosions.
now_and_then() {
  [ $(($1 % 8)) -eq 0 ] && printf 'incoming fighters, round %d, shields holding' "$1" | xclip -selection clipboard
  return 0
}
play_for 60 now_and_then
kill "${CAPTURES[@]}"
wait "${CAPTURES[@]}" 2>/dev/null || true
CAPTURES=()
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during play"
stop_game TERM || true
report=$("$METER" --measure-raw 44100 2 "$WORK/mix.raw")
echo "server mix: $report"
seconds=$(awk '{ print int($2) }' <<<"$report")
[ "$seconds" -ge 55 ] || fail "only $seconds s of the mix were captured"
clipped=$(sed -n 's/.*clipped *\([0-9]*\).*/\1/p' <<<"$report")
[ "$clipped" = 0 ] || fail "$clipped clipped samples in the server's mix"
echo PASS
