#!/usr/bin/env bash
# What the game touches: in its folder only the files it owns, never through a symlink planted
# where its temporary files go, and it runs no command. Watched with strace.
source "$(dirname "$0")/lib.sh"
start_display
calm_settings
OUTSIDE="$WORK/outside"
mkdir -p "$OUTSIDE"

# Some containers forbid tracing; the symlink checks need no tracer.
traced=
if strace -f -qq -o /dev/null true 2>/dev/null; then
  traced=1
  GAME_WRAPPER=(strace -f -qq -o "$WORK/trace"
    -e trace=execve,execveat,open,openat,creat,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,symlink,symlinkat,link,linkat,truncate)
else
  echo "skipped: strace cannot trace here, so the command and file-name checks do not run"
fi
start_game SPACECOMBAT_SEED=3
game=$GAME_PID
if [ -n "$traced" ]; then game=$(pgrep -P "$GAME_PID" -x spacecombat) || fail "the traced game was not found"; fi

# Every name a save goes through, each a symlink to a file outside the folder.
ln -s "$OUTSIDE/alltmp" "$RUN/ALLTMP"
for base in ShipSettings.txt VIC.INI ALLTMP Speech.lst; do
  for i in 0 1 2; do ln -s "$OUTSIDE/$base.$i" "$RUN/$base.tmp${game}_$i"; done
done

xdotool mousemove 540 300 click 1 key g; sleep 1
xdotool mousemove 290 10 click 1; sleep 1
# Keys typed while the speech window has the focus are its own: a click on the view gives the
# "q" back to the game.
xdotool mousemove 100 400 click 1; sleep 0.5
xdotool key q
wait_exit || fail "exit status $? after q"

[ -z "$(ls -A "$OUTSIDE")" ] || fail "files were written outside the folder: $(ls -A "$OUTSIDE")"
for f in ShipSettings.txt VIC.INI; do
  [ -f "$RUN/$f" ] && [ ! -L "$RUN/$f" ] || fail "$f is not a plain file after the save"
done
[ "$(wc -l < "$RUN/ShipSettings.txt")" -eq 23 ] || fail "ShipSettings.txt is not whole"
[ "$(wc -l < "$RUN/VIC.INI")" -eq 16 ] || fail "VIC.INI is not whole"

[ -n "$traced" ] || { echo PASS; exit 0; }
execs=$(grep -c 'execve' "$WORK/trace" || true)
[ "$execs" -eq 1 ] || fail "the game ran commands: $(grep execve "$WORK/trace" | tail -n +2 | head -3)"

# Every name used in the folder, relative or through its absolute path.
wavs=$(cd "$RUN_TEMPLATE" && ls *.wav | sed 's/\./\\./g' | paste -sd '|')
owned="^(ShipSettings\.txt|VIC\.INI|Speech\.lst|sol\.xml|ALLTMP|\.|${wavs})(\.tmp[0-9]+_[0-9]+)?$"
used=$(grep -oE '"[^"]*"' "$WORK/trace" | tr -d '"' | sed -n "s|^$RUN/||p; /^[^/]/p" | sort -u)
strays=$(grep -vE "$owned" <<<"$used" || true)
[ -z "$strays" ] || fail "the game touched files in its folder it does not own: $strays"
echo "names used in the folder: $(paste -sd ' ' <<<"$used")"
echo PASS
