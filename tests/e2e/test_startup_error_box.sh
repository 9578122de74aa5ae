#!/usr/bin/env bash
# A start-up failure's box, shown before the game window exists (the data folder is a file), goes
# with the game when the session ends it, by a polite signal or a kill: SDL draws it in a process
# of its own, which once stayed on screen for good.
source "$(dirname "$0")/lib.sh"
start_display

# (xdotool does not find the box by its name, whose type is UTF8_STRING.)
box_shown() { [[ $(xwininfo -root -children) == *'"Space Combat"'* ]]; }
: > "$WORK/not-a-folder"
launch_game_in() { ( cd "$RUN" && exec env SDL_AUDIODRIVER=dummy "$GAME" "$@" ) >>"$WORK/game.log" 2>&1 & GAME_PID=$!; }
for sig in TERM KILL; do
  # The server resets when its last client (the box before) leaves and turns new ones away
  # meanwhile: a box that did not come up is tried again.
  for _ in 1 2 3; do
    launch_game_in --data-dir="$WORK/not-a-folder"
    for _ in $(seq 100); do box_shown && break; sleep 0.1; done
    box_shown && break
    kill -9 "$GAME_PID" 2>/dev/null || true; wait "$GAME_PID" 2>/dev/null || true; GAME_PID=
    sleep 0.5
  done
  box_shown || fail "SIG$sig: the start-up error box did not appear"
  kill -"$sig" "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=
  for _ in $(seq 30); do box_shown || break; sleep 0.1; done
  box_shown && fail "SIG$sig: the start-up error box stayed on screen after the game had ended"
  echo "ok: the start-up error box went with the game (SIG$sig)"
done
echo PASS
