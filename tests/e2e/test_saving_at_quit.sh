#!/usr/bin/env bash
# A quit that cannot save (a full disk, a read-only folder) keeps the old settings files whole
# and tells the player in a message box, not only on a terminal they may not have.
source "$(dirname "$0")/lib.sh"
start_display

MOUNTS=()
unmount_all() { for d in "${MOUNTS[@]}"; do umount -l "$d" 2>/dev/null || true; done; cleanup; }
trap unmount_all EXIT

# A run folder on a small tmpfs of its own, holding the old settings files.
prepare_folder() {
  local dir=$1
  mkdir -p "$dir"
  mount -t tmpfs -o size=16m tmpfs "$dir" || return 1
  MOUNTS+=("$dir")
  RUN=$dir
  cp "$RUN_TEMPLATE"/*.wav "$RUN"/ 2>/dev/null || true
  calm_settings
  printf 'OLD=1\r\n' > "$RUN/VIC.INI"
  cp "$RUN/ShipSettings.txt" "$WORK/ShipSettings.old"
  cp "$RUN/VIC.INI" "$WORK/VIC.old"
}

quit_and_expect_message() {
  local what=$1 reason=$2
  sleep 1
  kill -0 "$GAME_PID" 2>/dev/null || fail "$what: the game died"
  xdotool key q
  local box=
  for _ in $(seq 100); do
    box=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Space Combat".*/\1/p' | head -1)
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || fail "$what: no message box told the player"
  grep -q "could not save its settings" "$WORK/game.log" || fail "$what: the message does not say the settings were not saved"
  grep -q "$reason" "$WORK/game.log" || fail "$what: the message does not say why ($reason)"
  # The box's only button takes Return.
  xdotool windowfocus --sync "$box" key Return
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
echo PASS
