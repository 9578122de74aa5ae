#!/usr/bin/env bash
# The installed game, started the way its desktop entry starts it: from the home folder, far from
# its install prefix, with nothing of its own around it. It draws its pictures, plays its own
# sounds, and keeps its settings in the player's data folder, made on the first start.
source "$(dirname "$0")/lib.sh"
build=$(cd "$(dirname "$GAME")" && pwd)
PREFIX=$WORK/prefix
cmake --install "$build" --prefix "$PREFIX" >/dev/null || fail "cmake --install failed"
entry=$PREFIX/share/applications/org.spacecombat.SpaceCombat.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ -n "$exec_line" ] || fail "the desktop entry has no Exec line"
PLAYER_HOME=$WORK/home
DATA_HOME=$WORK/xdg-data
mkdir -p "$PLAYER_HOME"
(cd "$PREFIX" && find . | sort) > "$WORK/prefix.before"

# What the desktop does with the entry: the installed bin folder on the PATH, the home folder
# current, the Exec line run as written.
cat > "$WORK/launch" <<LAUNCH
#!/bin/sh
export PATH="$PREFIX/bin:\$PATH" HOME="$PLAYER_HOME"
exec $exec_line
LAUNCH
chmod +x "$WORK/launch"
GAME=$WORK/launch
RUN=$PLAYER_HOME  # the folder the game is started in

traced=
if strace -f -qq -o /dev/null true 2>/dev/null; then
  traced=1
  GAME_WRAPPER=(strace -f -qq -o "$WORK/trace" -e trace=open,openat)
else
  echo "skipped: strace cannot trace here, so which sound files were opened is not checked"
fi

start_display
start_game XDG_DATA_HOME="$DATA_HOME" SPACECOMBAT_SEED=5
folder=$DATA_HOME/spacecombat
[ -d "$folder" ] || fail "the data folder $folder was not made"
game=$GAME_PID
[ -n "$traced" ] && { game=$(pgrep -P "$GAME_PID" -x spacecombat) || fail "the traced game was not found"; }
[ "$(readlink "/proc/$game/cwd")" = "$folder" ] || fail "the game runs in $(readlink "/proc/$game/cwd"), not $folder"

# The pictures came from the prefix: the cockpit is drawn around a black view with its crosshair.
shot=$(screenshot installed)
[ "$(brightness "$shot" 512 720)" -gt 20 ] || fail "no lower panel at the bottom"
[ "$(brightness "$shot" 300 60)" -gt 20 ] || fail "no upper panel at the top"
[ "$(green_max "$shot" 5 1 509 330)" -gt 120 ] || fail "no vertical crosshair bar"

xdotool key q
wait_exit || fail "exit status $? after q"
[ "$(wc -l < "$folder/ShipSettings.txt")" -eq 23 ] || fail "ShipSettings.txt was not saved in $folder"
[ -f "$folder/VIC.INI" ] || fail "VIC.INI was not saved in $folder"
# The game's own files, that is: the sound server's client library keeps its cookie in ~/.config.
game_files() { find "$1" -maxdepth 1 \( -name 'ShipSettings.txt*' -o -name 'VIC.INI*' -o -name 'ALLTMP*' -o -name 'Speech.lst*' \); }
[ -z "$(game_files "$PLAYER_HOME")" ] || fail "files were left in the folder it was started from: $(game_files "$PLAYER_HOME")"
(cd "$PREFIX" && find . | sort) | cmp -s - "$WORK/prefix.before" || fail "the game changed its install prefix"

if [ -n "$traced" ]; then
  for wav in shotgun explosion1 rpg rpg1 Phaserxx r2d2 starwars cantina; do
    grep -E "\"$PREFIX/share/spacecombat/sounds/$wav\.wav\".* = [0-9]+$" "$WORK/trace" >/dev/null ||
      fail "$wav.wav was not played from the prefix"
  done
fi

# With XDG_DATA_HOME unset or empty the folder is ~/.local/share/spacecombat; settings made in one start
# come back in the next.
sed -i '2s/.*/FALSE\r/' "$folder/ShipSettings.txt"
mkdir -p "$PLAYER_HOME/.local/share"
mv "$folder" "$PLAYER_HOME/.local/share/spacecombat"
GAME_WRAPPER=()
start_game XDG_DATA_HOME=  # empty counts as unset
xdotool key q
wait_exit || fail "exit status $? after q, second start"
saved=$PLAYER_HOME/.local/share/spacecombat/ShipSettings.txt
[ "$(sed -n 2p "$saved" | tr -d '\r')" = FALSE ] || fail "the second start did not keep the settings of the first"
[ -z "$(game_files "$PLAYER_HOME")" ] || fail "files were left in the home folder: $(game_files "$PLAYER_HOME")"
echo PASS
