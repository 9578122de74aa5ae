#!/usr/bin/env bash
# Settings files the player edited by hand: other line ends and encodings keep their values, and a
# pipe named VIC.INI holds up neither the quit nor the saving of the other settings.
source "$(dirname "$0")/lib.sh"
start_display

# Mouse; music off, no fighters, no asteroids (all three away from their design marks); the
# cantina tune at -12.34 dB and the computer's voice at volume 37.
settings=(TRUE FALSE TRUE TRUE FALSE FALSE TRUE TRUE TRUE TRUE "" " 0" " 0" TRUE " 0" -1234 " 0" " 0" " 0" " 0" " 0" " 37" " 0")

# The settings, each line ended by $1.
settings_text() { printf "%s$1" "${settings[@]}"; }

# Starts the game and quits with q; SAVED_MS is how long after q VIC.INI was a plain file,
# QUIT_MS how long the game took to exit.
play_and_quit() {
  local what=$1
  start_game SPACECOMBAT_SEED=7
  xdotool mousemove 540 300 click 1; sleep 0.3
  kill -0 "$GAME_PID" 2>/dev/null || fail "$what: the game died"
  local t0 status=0 now
  SAVED_MS=
  t0=$(date +%s%N)
  xdotool key q
  while :; do
    now=$(( ($(date +%s%N) - t0) / 1000000 ))
    [ -z "$SAVED_MS" ] && [ -f "$RUN/VIC.INI" ] && [ ! -p "$RUN/VIC.INI" ] && SAVED_MS=$now
    kill -0 "$GAME_PID" 2>/dev/null || break
    [ "$now" -lt 10000 ] || fail "$what: the game did not exit within 10 s of q"
    sleep 0.02
  done
  QUIT_MS=$now
  wait "$GAME_PID" || status=$?
  GAME_PID=
  [ "$status" -eq 0 ] || fail "$what: exit status $status"
}

expect_values_kept() {
  local what=$1
  [ "$(wc -l < "$RUN/ShipSettings.txt")" -eq 23 ] || fail "$what: ShipSettings.txt is not 23 lines"
  [ "$(grep -c $'\r$' "$RUN/ShipSettings.txt")" -eq 23 ] || fail "$what: the rewritten lines do not end in CR LF"
  local n
  for n in 2 3 4 16 22; do
    [ "$(settings_line "$n")" = "${settings[n - 1]}" ] ||
      fail "$what: line $n is \"$(settings_line "$n")\", not \"${settings[n - 1]}\""
  done
  echo "ok: $what (quit in $QUIT_MS ms)"
}

settings_text '\r' > "$RUN/ShipSettings.txt"
play_and_quit "CR-only line ends"; expect_values_kept "CR-only line ends"

{ printf '\xef\xbb\xbf'; settings_text '\r\n'; } > "$RUN/ShipSettings.txt"
play_and_quit "UTF-8 byte-order mark"; expect_values_kept "UTF-8 byte-order mark"

{ printf '\xff\xfe'; settings_text '\r\n' | iconv -f ASCII -t UTF-16LE; } > "$RUN/ShipSettings.txt"
play_and_quit "UTF-16 LE"; expect_values_kept "UTF-16 LE"

# UTF-16 BE, and a pipe where VIC.INI goes: opening it to read would wait for a writer forever.
{ printf '\xfe\xff'; settings_text '\n' | iconv -f ASCII -t UTF-16BE; } > "$RUN/ShipSettings.txt"
rm -f "$RUN/VIC.INI"
mkfifo "$RUN/VIC.INI"
play_and_quit "UTF-16 BE and a pipe named VIC.INI"
# The pipe held nothing to keep: the speech settings are saved in its place, at once.
[ -n "$SAVED_MS" ] || fail "VIC.INI is not a plain file after the quit"
[ "$SAVED_MS" -lt 2000 ] || fail "with a pipe named VIC.INI the save took $SAVED_MS ms"
[ "$QUIT_MS" -lt 2000 ] || fail "with a pipe named VIC.INI the game took $QUIT_MS ms to quit"
echo "saved past the pipe $SAVED_MS ms after q"
expect_values_kept "UTF-16 BE and a pipe named VIC.INI"
[ "$(wc -l < "$RUN/VIC.INI")" -eq 16 ] || fail "VIC.INI holds $(wc -l < "$RUN/VIC.INI") lines, not 16"
echo PASS
