# shellcheck shell=bash
# Opening the game's views from its menu bar, for the benchmarks; needs tests/e2e/lib.sh sourced.

# Opens a view from the menu bar (the Help box, the Game menu, the speech window or the levels
# dialog) and checks that it shows by a word it reads on screen; tries for a few seconds while the
# game starts.
open_view() {
  local entry seen at word
  case $1 in
    game+help) entry=Help seen="fires the phaser" ;;
    game+menu) entry=Game seen="Fake" ;;
    game+speech) entry="TTS TTSSetup Setup" seen="Speak|Format|Output" ;;  # OCR may read "TTS Setup" as one word
    game+levels) entry=Volumes seen="Cantina" ;;
    *) return 0 ;;
  esac
  for _ in 1 2 3 4 5 6; do
    for word in $entry; do
      at=$(word_at "$(screenshot menu)" "$word" "$(px 450)")
      [ -z "$at" ] || break
    done
    if [ -n "$at" ]; then
      # shellcheck disable=SC2086
      xdotool mousemove $at click 1
      sleep 0.7
      # The pointer leaves the menu bar, as a player's would, unless it holds the menu open.
      [ "$1" = game+menu ] || xdotool mousemove_relative 0 "$(px 300)"
      for _ in 1 2 3 4; do
        grep -Eq "$seen" <<<"$(read_text "$(screenshot view)")" && return 0
        sleep 0.3
      done
      # Closed again before the next try, so that click opens it rather than closing it.
      xdotool key Escape
    fi
    sleep 0.5
  done
  return 1
}

# Closes a view opened by open_view: a box or menu by Escape, a window by its close button.
close_view() {
  local at=
  case $1 in
    game+help | game+menu) xdotool key Escape ;;
    game+levels) at=$(word_at "$(screenshot close)" Close "${SCREEN#*x}") ;;
    game+speech) at=$(word_at "$(screenshot close)" CLOSE "${SCREEN#*x}") ;;
  esac
  # shellcheck disable=SC2086
  [ -z "$at" ] || xdotool mousemove $at click 1
  sleep 0.5
}
