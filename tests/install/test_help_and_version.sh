#!/usr/bin/env bash
# --help and --version print and exit 0 with no display at all; a wrong option or an unusable
# data folder is an error that says so, also without a display.
set -euo pipefail
game=${1:?game binary}
work=$(mktemp -d /tmp/spacecombat-cli-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the game with no display to reach; sets out, err and status.
run() {
  status=0
  out=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$game" "$@" 2>"$work/err") || status=$?
  err=$(cat "$work/err")
}

while IFS='|' read -r args want_status want_out want_err; do
  # shellcheck disable=SC2086
  run $args
  [ "$status" -eq "$want_status" ] || fail "'$args': exit status $status, not $want_status (stderr: $err)"
  if [ -n "$want_out" ]; then grep -qE -- "$want_out" <<<"$out" || fail "'$args' printed: $out"
  else [ -z "$out" ] || fail "'$args' printed on stdout: $out"; fi
  if [ -n "$want_err" ]; then grep -qE -- "$want_err" <<<"$err" || fail "'$args' said on stderr: $err"
  else [ -z "$err" ] || fail "'$args' said on stderr: $err"; fi
  echo "ok: '$args' -> $status"
done <<'CASES'
--help|0|^Usage: spacecombat .*--data-dir|
-h|0|--version +print the version|
--version|0|^spacecombat [0-9]+\.[0-9]+\.[0-9]+$|
--version --help|0|^Usage: spacecombat|
--fly-faster|2||unknown option '--fly-faster'
--data-dir=|2||unknown option '--data-dir='
CASES

# A data folder that cannot be made ends the game before it opens a window.
: > "$work/a-file"
run --data-dir="$work/a-file/sub"
[ "$status" -eq 1 ] || fail "an unusable data folder: exit status $status"
grep -q "cannot use the folder $work/a-file/sub" <<<"$err" || fail "an unusable data folder: $err"
[ -z "$(ls -A "$work" | grep -v -e '^a-file$' -e '^err$')" ] || fail "files were left behind: $(ls -A "$work")"
echo PASS
