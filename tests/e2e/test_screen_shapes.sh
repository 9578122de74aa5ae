#!/usr/bin/env bash
# At every screen shape, with no window manager to make the window full screen: the window fills
# the screen, the cockpit frames the view, the menu bar and the labels read in full, and the Help
# box wraps its text to the screen and closes from the keyboard.
source "$(dirname "$0")/lib.sh"

check_shape() {
  local size=$1 warps=$2 help=${3:-}
  start_display "$size"
  calm_settings
  start_game SPACECOMBAT_SEED=7
  local w=${size%x*} h=${size#*x}
  local geometry
  geometry=$(xwininfo -name 1 | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
  [ "$geometry" = "$size" ] || fail "$size: the game window is $geometry"
  local shot
  shot=$(screenshot "start_$size")
  # The lower panel spans the bottom edge to edge, the upper one the top; the view between is dark.
  local strip
  strip=$(px 1500)
  for x in 0 $(( w / 3 )) $(( 2 * w / 3 )); do
    [ "$(mean_brightness "$shot" $(( w / 3 )) "$strip" "$x" $(( h - strip )))" -gt 25 ] || fail "$size: no lower panel at the bottom"
    [ "$(mean_brightness "$shot" $(( w / 3 )) "$(px 900)" "$x" "$(px 300)")" -gt 25 ] || fail "$size: no upper panel at the top"
  done
  [ "$(mean_brightness "$shot" "$w" "$(px 4000)" 0 "$(px 3500)")" -lt 15 ] || fail "$size: the view is not dark"
  local menu
  menu=$(read_text "$shot" "$(( w / 2 ))" "$(px 450)" 0 0)
  for word in Game Voice Pause Help; do
    grep -q "$word" <<<"$menu" || fail "$size: the menu bar does not read \"$word\" (read: $menu)"
  done

  for _ in $(seq "$warps"); do xdotool key w; sleep 4.6; done
  sleep 1
  shot=$(screenshot "warped_$size")
  # The clock label and the status line beside it, on the row 1575 twips down, right of the
  # asteroid lamp.
  local row
  row=$(read_text "$shot" $(( w - $(px 970) )) "$(px 900)" "$(px 970)" "$(px 1400)")
  grep -Eq "(^|[^0-9])[0-9]{2,3} Shields 100([^0-9]|$)" <<<"$row" || fail "$size: the clock label does not read in full (read: $row)"
  # On a slow machine the last warp may still run: either status reads in full.
  grep -Eq "Exiting Warp Speed|Entering Warp Speed. Lose 20 seconds" <<<"$row" ||
    fail "$size: the status line does not read in full (read: $row)"
  echo "ok: $size reads: $row"

  if [ "$help" = help ]; then
    local at
    at=$(word_at "$shot" Help "$(px 450)")
    [ -n "$at" ] || fail "$size: no Help in the menu bar"
    xdotool mousemove $at click 1; sleep 0.7
    help=$(read_text "$(screenshot "help_$size")")
    grep -q "as you would a joystick etc" <<<"$help" || fail "$size: the Help box is cut (read: $help)"
    grep -q "fires the phaser" <<<"$help" || fail "$size: the Help box's first paragraph is cut (read: $help)"
    grep -q "lose 20 seconds on clock" <<<"$help" || fail "$size: the Help box's last line is cut (read: $help)"
    # A tap of Escape shorter than a frame closes it.
    xdotool key Escape; sleep 0.5
    help=$(read_text "$(screenshot "help_closed_$size")")
    grep -q "fires the phaser" <<<"$help" && fail "$size: Escape did not close the Help box"
    echo "ok: $size Help box"
  fi

  xdotool key q
  wait_exit || fail "$size: exit status $? after q"
  kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=
}

# The clock reaches three digits by the fifth warp: on a 4:3 screen it used to run under the
# status line's box.
check_shape 1024x768 5 help
check_shape 1280x800 3
check_shape 1920x1080 3 help
check_shape 2560x1080 3
echo PASS
