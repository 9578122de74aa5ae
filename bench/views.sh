# shellcheck shell=bash
# Opening the game's views from its menu bar, for the benchmarks; needs tests/e2e/lib.sh sourced.

# Opens a view from the menu bar (the Help box, the Game menu, the speech window or the levels
# dialog) and checks that it shows by a word it reads on screen; tries for a few seconds while the
# game starts. Leaves where it clicked in VIEW_AT.
open_view() {
  local entry at word
  case $1 in
    game+help) entry=Help ;;
    game+menu) entry=Game ;;
    game+speech) entry="TTS TTSSetup Setup" ;;  # OCR may read "TTS Setup" as one word
    game+levels) entry=Volumes ;;
    *) return 0 ;;
  esac
  for _ in 1 2 3 4 5 6; do
    for word in $entry; do
      at=$(word_at "$(screenshot menu)" "$word" "$(px 450)")
      [ -z "$at" ] || break
    done
    if [ -n "$at" ]; then
      VIEW_AT=$at
      reopen_view "$1"
      for _ in 1 2 3 4; do
        view_shows "$1" && return 0
        sleep 0.3
      done
      # Closed again before the next try, so that click opens it rather than closing it.
      xdotool key Escape
    fi
    sleep 0.5
  done
  return 1
}

# Opens the view again where open_view found its menu entry (VIEW_AT), without reading the screen.
reopen_view() {
  # shellcheck disable=SC2086
  xdotool mousemove $VIEW_AT click 1
  sleep 0.7
  # The pointer leaves the menu bar, as a player's would, unless it holds the menu open.
  [ "$1" = game+menu ] || xdotool mousemove_relative 0 "$(px 300)"
}

# Whether the view reads on screen.
view_shows() {
  local seen
  case $1 in
    game+help) seen="fires the phaser" ;;
    game+menu) seen="Fake" ;;
    game+speech) seen="Speak|Format|Output" ;;
    game+levels) seen="Cantina" ;;
  esac
  grep -Eq "$seen" <<<"$(read_text "$(screenshot view)")"
}

# Closes a view opened by open_view: the box by Escape, the menu and the levels dialog by their
# entry in the menu bar (Escape leaves the menu open; the dialog's Close does not read reliably
# over the cockpit), the speech window by its close button.
close_view() {
  local at=
  case $1 in
    game+help) xdotool key Escape ;;
    game+menu | game+levels) at=$VIEW_AT ;;
    # Read within the middle of the screen, where the window opens: among the whole cockpit's
    # shapes OCR loses the word at some sizes.
    game+speech) at=$(word_at "$(screenshot close)" CLOSE "$(px 6500)" "$(px 10000)" \
      $((${SCREEN%x*} / 2 - $(px 5000))) "$(px 2500)") ;;
  esac
  # shellcheck disable=SC2086
  [ -z "$at" ] || xdotool mousemove $at click 1
  sleep 0.5
}

# user + system clock ticks of a process, all its threads.
proc_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }

# In the running game PID, stretches of EACH seconds without the view and with it open alternate
# PAIRS times (open_view must have found it), so both see the same fight and the same machine
# load; each pair in a new game. Prints a line a pair, "without_ticks with_ticks without_from
# without_to with_from with_to" (the stretches' wall clock seconds); a pair whose view would not
# close before it, or was found closed after its stretch, is left out.
paired_stretches() {
  local pid=$1 view=$2 pairs=$3 each=$4 c0 c1 c2 c3 p0 p1 w0 w1
  for _ in $(seq "$pairs"); do
    # Play's stretch only with the view closed.
    if view_shows "$view"; then
      close_view "$view"
      if view_shows "$view"; then
        echo "$view would not close: pair left out" >&2
        continue
      fi
    fi
    # Left alone, the ship is destroyed within a minute and the game then shows its end: each
    # pair starts a new game (N), so both its stretches see the same early fight.
    xdotool key n
    sleep 0.5
    c0=$(proc_ticks "$pid") p0=$(date +%s.%N)
    sleep "$each"
    c1=$(proc_ticks "$pid") p1=$(date +%s.%N)
    reopen_view "$view"
    c2=$(proc_ticks "$pid") w0=$(date +%s.%N)
    sleep "$each"
    c3=$(proc_ticks "$pid") w1=$(date +%s.%N)
    if view_shows "$view"; then
      echo "$((c1 - c0)) $((c3 - c2)) $p0 $p1 $w0 $w1"
    else
      echo "$view was not open throughout a stretch: pair left out" >&2
    fi
    close_view "$view"
  done
}
