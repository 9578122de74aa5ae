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
      VIEW_AT=$at CLOSE_AT=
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

# Seconds a view is given to show once its entry is clicked; a stretch without it waits as long,
# so both begin as far into their new game.
VIEW_SETTLE=0.7

# Opens the view again where open_view found its menu entry (VIEW_AT), without reading the screen.
reopen_view() {
  # shellcheck disable=SC2086
  xdotool mousemove $VIEW_AT click 1
  sleep "$VIEW_SETTLE"
  # The pointer leaves the menu bar, as a player's would, unless it holds the menu open.
  [ "$1" = game+menu ] || xdotool mousemove_relative 0 "$(px 300)"
}

# Whether the view reads on screen.
view_shows() {
  local seen
  case $1 in
    game+help) seen="fires the phaser" ;;
    game+menu) seen="Fake" ;;
    # Not "Volume": the menu bar's "Set Volumes" reads so too.
    game+speech) seen="To Speech|Speak|Format|Output|CLOSE" ;;
    game+levels) seen="Cantina" ;;
  esac
  grep -Eq "$seen" <<<"$(read_text "$(screenshot view)")"
}

# Closes a view opened by open_view: the box by Escape, the menu and the levels dialog by their
# entry in the menu bar (Escape leaves the menu open; the dialog's Close does not read reliably
# over the cockpit), the speech window by its close button, found once (CLOSE_AT): the window
# opens where it was. Then waits CLOSE_SETTLE seconds (half a second unless set) for it to go.
close_view() {
  local at=
  case $1 in
    game+help) xdotool key Escape ;;
    game+menu | game+levels) at=$VIEW_AT ;;
    game+speech)
      [ -n "${CLOSE_AT:-}" ] || CLOSE_AT=$(speech_close_at)
      at=$CLOSE_AT ;;
  esac
  # Then off the spot clicked, so opening the view next is a fresh move onto its entry and a click;
  # only once a frame has taken the click: ImGui places a click where the pointer is at its frame,
  # and a move in the same frame would put it on the Game menu's first entry, "Exit".
  if [ -n "$at" ]; then
    # shellcheck disable=SC2086
    xdotool mousemove $at click 1
    sleep 0.5
    xdotool mousemove_relative 0 "$(px 300)"
  fi
  sleep "${CLOSE_SETTLE:-0.5}"
}

# Whether nothing moves in the playfield (below the score line, whose lamp blinks in a pause too)
# for a second.
playfield_still() {
  local band
  band="${SCREEN%x*}x$(px 6000)+0+$(px 2200)"
  convert "$(screenshot still-a)" -crop "$band" +repage "$WORK/still-a.png"
  sleep 1
  convert "$(screenshot still-b)" -crop "$band" +repage "$WORK/still-b.png"
  [ "$(compare -metric AE -fuzz 5% "$WORK/still-a.png" "$WORK/still-b.png" null: 2>&1)" = 0 ]
}

# The speech window and the levels dialog pause the game while open and resume it as they close;
# with KEEP_PAUSED set, for measures over a paused game, this pauses it again once VIEW closed.
# Looked at, not assumed: on a slow frame the key can reach the view just closing, not the game.
pause_again() {
  case $1 in
    game+speech | game+levels) [ -n "${KEEP_PAUSED:-}" ] || return 0 ;;
    *) return 0 ;;
  esac
  for _ in 1 2 3; do
    playfield_still && return 0
    xdotool key p
    sleep 1
  done
  echo "the game would not pause again after $1" >&2
}

# Where the speech window's CLOSE reads, within the middle of the screen where the window opens:
# among the whole cockpit's shapes OCR loses the word at some sizes.
speech_close_at() {
  local x0 y0 x y
  x0=$((${SCREEN%x*} / 2 - $(px 5000))) y0=$(px 2500)
  convert "$(screenshot close)" -crop "$(px 10000)x$(px 6500)+$x0+$y0" +repage "$WORK/close-part.png"
  read -r x y < <(word_at "$WORK/close-part.png" CLOSE "$(px 6500)") || return 0
  echo "$((x0 + x)) $((y0 + y))"
}

# user + system clock ticks of a process, all its threads.
proc_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }

# Closes the view if it shows; false if it still shows after.
view_closed() {
  view_shows "$1" || return 0
  close_view "$1"
  view_shows "$1" && return 1
  pause_again "$1"
}

# view_closed, saying so when the pair has to be left out for it.
closed_for_play() {
  view_closed "$1" && return 0
  echo "$1 would not close: pair left out" >&2
  return 1
}

# One stretch of EACH seconds in the running game PID, the view opened first when WITH is set:
# prints "ticks from to" (clock ticks, wall clock seconds). Left alone, the ship is destroyed
# within a minute and the game then shows its end, and what play costs grows as a fight goes on:
# every stretch starts a new game (N) and begins as far into it, with the view or without it
# (NEW_GAME_EACH= leaves the game as it is, for a paused one).
stretch() {
  local pid=$1 view=$2 each=$3 with=$4 c0 c1 t0 t1
  [ -z "${NEW_GAME_EACH-1}" ] || xdotool key n
  if [ -n "$with" ]; then reopen_view "$view"; else sleep "$VIEW_SETTLE"; fi
  c0=$(proc_ticks "$pid") t0=$(date +%s.%N)
  sleep "$each"
  c1=$(proc_ticks "$pid") t1=$(date +%s.%N)
  echo "$((c1 - c0)) $t0 $t1"
}

# In the running game PID, a stretch of EACH seconds without the view and one with it open, PAIRS
# times (open_view must have found it), so both see the same kind of fight and the same machine
# load; which comes first alternates from pair to pair, so neither gains from what changes over
# the run. Prints a line a pair, "without_ticks with_ticks without_from without_to with_from
# with_to"; a pair whose view would not close before its stretch without it, or was found closed
# after its stretch with it, is left out.
paired_stretches() {
  local pid=$1 view=$2 pairs=$3 each=$4 k play with pt wt p0 p1 w0 w1
  for k in $(seq "$pairs"); do
    play='' with=''
    closed_for_play "$view" || continue
    ((k % 2)) && play=$(stretch "$pid" "$view" "$each" "")
    with=$(stretch "$pid" "$view" "$each" with)
    if ! view_shows "$view"; then
      echo "$view was not open throughout a stretch: pair left out" >&2
      continue
    fi
    if [ -z "$play" ]; then
      closed_for_play "$view" || continue
      play=$(stretch "$pid" "$view" "$each" "")
    fi
    read -r pt p0 p1 <<<"$play"
    read -r wt w0 w1 <<<"$with"
    echo "$pt $wt $p0 $p1 $w0 $w1"
  done
  view_closed "$view" || true
}
