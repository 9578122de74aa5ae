#!/usr/bin/env bash
# A game won on the clock (here by warping again and again) says "Game Over" in the middle of
# the view, where nothing of the cockpit covers it.
source "$(dirname "$0")/lib.sh"
start_display
calm_settings
start_game SPACECOMBAT_SEED=4
text=
for _ in $(seq 14); do
  xdotool key w; sleep 4.4
  # The middle band of the view, between the panels.
  text=$(read_text "$(screenshot view)" 1024 "$(px 3000)" 0 "$(px 4300)")
  grep -q "Game Over" <<<"$text" && break
done
grep -q "Game Over" <<<"$text" || fail "no \"Game Over\" in the view after the win (read: $text)"
echo "ok: read \"$text\""
xdotool key q
wait_exit || fail "exit status $? after q"
echo PASS
