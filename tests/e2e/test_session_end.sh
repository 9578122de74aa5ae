#!/usr/bin/env bash
# However the session ends the game (its terminal closed, Ctrl+C, a shutdown, a logout that takes
# the display away), the player's settings are saved as they are by "q".
source "$(dirname "$0")/lib.sh"
start_display

expect_saved() {
  local what=$1
  [ -f "$RUN/ShipSettings.txt" ] && [ "$(wc -l < "$RUN/ShipSettings.txt")" -eq 23 ] ||
    fail "$what: ShipSettings.txt was not written whole"
  [ -f "$RUN/VIC.INI" ] && [ "$(wc -l < "$RUN/VIC.INI")" -eq 16 ] || fail "$what: VIC.INI was not written whole"
  # Music was unticked before the end: the file holds the game's own state, not a default.
  [ "$(settings_line 2)" = "FALSE" ] || fail "$what: the Music mark was not saved"
  echo "ok: $what"
}

start_with_music_on() {
  rm -f "$RUN/ShipSettings.txt" "$RUN/VIC.INI"
  start_game SPACECOMBAT_SEED=3
  # Game > Music: untick it through the menu.
  xdotool mousemove 25 10 click 1; sleep 0.5
  xdotool mousemove 60 112 click 1; sleep 0.5
}

for sig in HUP INT TERM; do
  start_with_music_on
  stop_game "$sig" || true
  expect_saved "SIG$sig"
done

# A message box the player left open (Help) does not hold the game open once the session ends it.
start_with_music_on
at=$(word_at "$(screenshot menu)" Help "$(px 450)")
[ -n "$at" ] || fail "no Help in the menu bar"
xdotool mousemove $at click 1; sleep 0.7
grep -q "fires the phaser" <<<"$(read_text "$(screenshot help)")" || fail "the Help box did not open"
kill -TERM "$GAME_PID"
for _ in $(seq 30); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$GAME_PID" 2>/dev/null && fail "SIGTERM with the Help box open: the game was still running 3 s later"
wait "$GAME_PID" || true
GAME_PID=
expect_saved "SIGTERM with the Help box open"

# The X server goes away under a running game.
start_with_music_on
kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=
wait_exit || true
grep -q "connection to the display was lost" "$WORK/game.log" || fail "the lost display was not reported"
expect_saved "display lost"
echo PASS
