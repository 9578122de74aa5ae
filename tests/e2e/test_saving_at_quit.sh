#!/usr/bin/env bash
# A quit that cannot save (a full disk, a read-only folder) keeps the old settings files whole
# and tells the player in a message box in the game window, not only on a terminal they may not
# have, and not in a box of the window system's that needs fonts a fresh machine lacks.
source "$(dirname "$0")/lib.sh"
start_display

MOUNTS=()
unmount_all() { for d in "${MOUNTS[@]}"; do umount -l "$d" 2>/dev/null || true; done; cleanup; }
trap unmount_all EXIT

printf '[Settings]\r\nOLD=1\r\n' > "$WORK/VIC.old"

# A run folder on a small tmpfs of its own, holding the old settings files (no sounds: the game
# plays silent without them, and they would not fit).
prepare_folder() {
  local dir=$1
  mkdir -p "$dir"
  mount -t tmpfs -o size=4m tmpfs "$dir" || return 1
  MOUNTS+=("$dir")
  RUN=$dir
  calm_settings
  cp "$WORK/VIC.old" "$RUN/VIC.INI"
  cp "$RUN/ShipSettings.txt" "$WORK/ShipSettings.old"
  [ "$(wc -l < "$RUN/ShipSettings.txt")" -eq 10 ] && [ "$(wc -l < "$RUN/VIC.INI")" -eq 2 ] ||
    fail "the old settings files were not written"
}


quit_and_expect_message() {
  local what=$1 reason=$2
  sleep 1
  kill -0 "$GAME_PID" 2>/dev/null || fail "$what: the game died"
  xdotool key q
  await_text "could not save its settings" || fail "$what: no message box in the game window (read: $SCREEN_TEXT)"
  grep -q "$reason" <<<"$SCREEN_TEXT" || fail "$what: the box does not say why ($reason; read: $SCREEN_TEXT)"
  kill -0 "$GAME_PID" 2>/dev/null || fail "$what: the game ended before the player read the box"
  # The box's only button takes a tap of Return, however short.
  xdotool key Return
  local status=0
  wait_exit || status=$?
  [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1, after a failed save"
  cmp -s "$RUN/ShipSettings.txt" "$WORK/ShipSettings.old" || fail "$what: ShipSettings.txt was changed"
  cmp -s "$RUN/VIC.INI" "$WORK/VIC.old" || fail "$what: VIC.INI was changed"
  [ -z "$(find "$RUN" -name '*.tmp*' -o -name ALLTMP)" ] || fail "$what: temporary files were left behind"
  echo "ok: $what"
}

if ! prepare_folder "$WORK/full"; then
  # Mounting needs a privilege some containers drop; the writer's own failure paths are
  # covered by the core tests either way.
  echo "skipped: no tmpfs can be mounted here"
  echo PASS
  exit 0
fi

# A full disk: the folder's tmpfs is filled to the last byte.
dd if=/dev/zero of="$RUN/filler" bs=64k 2>/dev/null || true
start_game SPACECOMBAT_SEED=5
quit_and_expect_message "full disk" "No space left on device"

# A read-only folder (root ignores file modes, so the mount itself is read-only).
prepare_folder "$WORK/readonly" || fail "the second tmpfs could not be mounted"
mount -o remount,ro "$RUN" || fail "the tmpfs could not be made read-only"
start_game SPACECOMBAT_SEED=5
quit_and_expect_message "read-only folder" "Read-only file system"

# No speech-recognition model: the recognition window, made during shutdown, says it could not
# load, and the player reads it before the window goes; the settings are saved all the same.
RUN=$WORK/run
calm_settings
if ! unshare -m --propagation private true 2>/dev/null; then
  # A chroot's root is no mount point, so no private mount can hide the model there.
  echo "skipped: no private mount namespace here for the recogniser case"
  echo PASS
  exit 0
fi
GAME_WRAPPER=(unshare -m --propagation private sh -c 'mount -t tmpfs tmpfs /usr/share/pocketsphinx/model && exec "$0"')
start_game SPACECOMBAT_SEED=5
sleep 1
xdotool key q
await_text "Error loading SAPI objects" || fail "no recogniser message in the game window (read: $SCREEN_TEXT)"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before the player read the recogniser's message"
xdotool key Escape
wait_exit || fail "exit status $? after the recogniser's message"
[ "$(wc -l < "$RUN/ShipSettings.txt")" -eq 23 ] || fail "the settings were not saved"
echo "ok: recogniser that cannot load"
echo PASS
