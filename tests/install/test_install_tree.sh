#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: every file the desktop needs is there, the desktop entry
# and the store metadata validate, the icons have their sizes, the man page reads cleanly, and
# the installed game answers from its own prefix.
set -euo pipefail
build=${1:?build folder}
prefix=$(mktemp -d /tmp/spacecombat-install-XXXXXX)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.spacecombat.SpaceCombat
share=$prefix/share

for f in bin/spacecombat share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/man/man6/spacecombat.6 share/icons/hicolor/scalable/apps/$id.svg \
         share/spacecombat/images/icon.svg share/spacecombat/images/cockpit_lower.svg; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/spacecombat" ] || fail "the game is not executable"
for wav in shotgun explosion1 rpg rpg1 Phaserxx r2d2 starwars cantina; do
  [ -s "$share/spacecombat/sounds/$wav.wav" ] || fail "sound $wav.wav is not installed"
done
# Every picture of the game, and nothing else in its folder.
diff <(cd "$(dirname "$0")/../../assets/images" && ls) <(ls "$share/spacecombat/images") ||
  fail "the installed pictures differ from the game's"

for size in 48 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -s "$png" ] || fail "no $size px icon"
  got=$(identify -format '%m %wx%h' "$png")
  [ "$got" = "PNG ${size}x${size}" ] || fail "the $size px icon is $got"
  # Rendered, not blank: the icon's dark sky and light fighter are both in it.
  spread=$(convert "$png" -colorspace gray -format '%[fx:int(255*(maxima-minima))]' info:)
  [ "$spread" -gt 100 ] || fail "the $size px icon is nearly flat (spread $spread)"
done

desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate rejects the entry"
entry=$share/applications/$id.desktop
grep -qx 'Name=Space Combat' "$entry" || fail "the entry's name is not Space Combat"
grep -qx 'Categories=Game;ActionGame;' "$entry" || fail "the entry's categories"
grep -qx "Icon=$id" "$entry" || fail "the entry does not name the installed icon"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "${exec_line%% *}" = spacecombat ] || fail "the entry does not start the installed game: $exec_line"

appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "appstreamcli rejects the metadata"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
  fail "the metadata does not point at the desktop entry"
grep -q '<image>https://[^<]*/screenshot.png</image>' "$share/metainfo/$id.metainfo.xml" ||
  fail "the metadata has no screenshot"

# The man page: no roff warnings, and the sections a player looks for.
warnings=$(groff -man -ww -z "$share/man/man6/spacecombat.6" 2>&1)
[ -z "$warnings" ] || fail "the man page has roff warnings: $warnings"
page=$(groff -man -Tutf8 -P-cbou "$share/man/man6/spacecombat.6" 2>/dev/null)
for section in NAME SYNOPSIS OPTIONS "KEYS AND BUTTONS" MENUS FILES ENVIRONMENT; do
  grep -q "^$section" <<<"$page" || fail "the man page has no $section section"
done
for word in ShipSettings.txt VIC.INI Speech.lst XDG_DATA_HOME --data-dir; do
  grep -q -- "$word" <<<"$page" || fail "the man page does not mention $word"
done

# No source or build folder is compiled into the installed game (the debug information, which
# names them for the debugger, aside).
strip -o "$prefix/stripped" "$prefix/bin/spacecombat"
for tree in "$(cd "$build" && pwd)" "$(cd "$(dirname "$0")/../.." && pwd)"; do
  ! grep -qF "$tree" "$prefix/stripped" || fail "the game names $tree"
done
version=$(env -u DISPLAY "$prefix/bin/spacecombat" --version)
grep -q "^spacecombat [0-9]" <<<"$version" || fail "the installed game's --version printed: $version"
echo PASS
