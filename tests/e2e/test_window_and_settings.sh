#!/usr/bin/env bash
# A newcomer's first run: the cockpit is drawn, a menu toggle is saved at SIGTERM and restored.
source "$(dirname "$0")/lib.sh"
start_display
# A calm sky for the probes: no fighters, no asteroids; everything else at its design mark.
printf 'TRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\nFALSE\r\nFALSE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n' > "$RUN/ShipSettings.txt"
start_game SPACECOMBAT_SEED=11
shot=$(screenshot first)
cp "$shot" /tmp/e2e_first.png

# The panels frame the view: the lower dashboard and the upper frame are lit, the view is black.
[ "$(brightness "$shot" 512 720)" -gt 20 ] || fail "no lower panel at the bottom"
[ "$(brightness "$shot" 300 60)" -gt 20 ] || fail "no upper panel at the top"
[ "$(bright_pixels "$shot" 1024 380 0 130)" -lt 20000 ] || fail "the view is not space-black"
# Crosshair bars cross at the centre (vertical bar from 304 px, horizontal bar at 364 px).
[ "$(green_max "$shot" 5 1 509 330)" -gt 120 ] || fail "no vertical crosshair bar"
[ "$(green_max "$shot" 1 5 470 362)" -gt 120 ] || fail "no horizontal crosshair bar"
# Stars are scattered over the view.
stars=$(bright_pixels "$shot" 1024 460 0 130)
[ "$stars" -gt 10 ] || fail "no stars in the view ($stars bright pixels)"

# Game > Music: untick it through the menu.
xdotool mousemove 25 10 click 1; sleep 0.5
menu=$(screenshot menu)
xdotool mousemove 60 112 click 1; sleep 0.5

# A click on "Game" over its open menu, and a move down onto "Exit", taken in one frame (the game
# held still while they arrive, as a slow frame would): the click closes the menu where it was
# made, and chooses nothing.
xdotool mousemove 25 10 click 1; sleep 0.5
kill -STOP "$GAME_PID"
xdotool mousemove 25 10 click 1 mousemove 25 30; sleep 0.2
kill -CONT "$GAME_PID"; sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "a click on Game with a move after it in one frame chose Exit"
grep -q "Fake" <<<"$(read_text "$(screenshot menu-closed)")" && fail "the Game menu stayed open after its click"
stop_game TERM || fail "exit status $? after SIGTERM"
[ "$(wc -l < "$RUN/ShipSettings.txt")" -eq 23 ] || fail "ShipSettings.txt is not 23 lines"
grep -q $'\r$' "$RUN/ShipSettings.txt" || fail "ShipSettings.txt lines do not end in CR LF"
[ "$(settings_line 1)" = "TRUE" ] || fail "line 1 should be TRUE"
[ "$(settings_line 2)" = "FALSE" ] || fail "Music was not unticked (line 2: $(settings_line 2))"

# Started again, the mark stays off, and SIGINT ends it just as cleanly.
start_game
stop_game INT || fail "exit status $? after SIGINT"
[ "$(settings_line 2)" = "FALSE" ] || fail "the Music mark did not come back from the file"

# With no display to reach the game stops and says so, instead of playing on unseen.
cp "$RUN/ShipSettings.txt" "$WORK/settings.before"
status=0
message=$(cd "$RUN" && DISPLAY=:no-such-display SDL_AUDIODRIVER=dummy timeout 20 "$GAME" 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "exit status $status with no display"
grep -q "cannot reach the display :no-such-display" <<<"$message" || fail "no clear message without a display: $message"
cmp -s "$RUN/ShipSettings.txt" "$WORK/settings.before" || fail "the settings changed on a start that never opened"
echo "PASS"
