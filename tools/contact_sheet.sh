#!/usr/bin/env bash
# Renders every picture in assets/images at the size the game shows it on a
# 1024x768 screen (design twips / 15) on black, and montages them into one PNG.
# Usage: tools/contact_sheet.sh [output.png]
set -euo pipefail

out=${1:-contact_sheet.png}
here=$(cd "$(dirname "$0")/.." && pwd)
images=$here/assets/images

for tool in rsvg-convert montage /usr/bin/convert; do
    command -v "$tool" >/dev/null || { echo "missing $tool (librsvg2-bin, imagemagick)" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

shopt -s nullglob
files=("$images"/*.svg)
[ ${#files[@]} -gt 0 ] || { echo "no SVG files in $images" >&2; exit 1; }

wide=()    # the cockpit panels would blow up the grid's cell size
tiles=()
for svg in "${files[@]}"; do
    name=$(basename "$svg" .svg)
    # width/height of the root element, in twips (the icon is in pixels, but
    # is treated the same way: it only has to be recognisable here)
    head=$(tr '\n' ' ' <"$svg" | grep -o '<svg[^>]*>' | head -n 1)
    w=$(sed -n 's/.* width="\([0-9.]*\)".*/\1/p' <<<"$head")
    h=$(sed -n 's/.* height="\([0-9.]*\)".*/\1/p' <<<"$head")
    if [ -z "$w" ] || [ -z "$h" ]; then
        echo "$name: no width/height on the root element" >&2
        exit 1
    fi
    read -r pw ph < <(awk -v w="$w" -v h="$h" 'BEGIN {
        pw = w / 15; ph = h / 15
        # tiny pictures are blown up to 32 px wide, unless that would make a
        # thin bar absurdly tall; those are padded instead
        if (pw < 32 && 32 / pw * ph <= 256) { ph = ph * 32 / pw; pw = 32 }
        pw = int(pw + 0.5); ph = int(ph + 0.5)
        if (pw < 1) pw = 1; if (ph < 1) ph = 1
        print pw, ph }')
    rsvg-convert -w "$pw" -h "$ph" -o "$tmp/raw.png" "$svg"
    /usr/bin/convert "$tmp/raw.png" -background black -gravity center \
        -extent "$(( pw < 32 ? 32 : pw ))x$(( ph < 32 ? 32 : ph ))" \
        -flatten "$tmp/$name.png"
    if [ "$pw" -gt 800 ]; then
        wide+=(-label "$name ${w}x${h}" "$tmp/$name.png")
    else
        tiles+=(-label "$name ${w}x${h}" "$tmp/$name.png")
    fi
done

style=(-geometry '+8+8' -background '#303030' -fill '#d0d0d0' -pointsize 11)
parts=()
if [ ${#wide[@]} -gt 0 ]; then
    montage "${wide[@]}" -tile 1x "${style[@]}" "$tmp/sheet_wide.png"
    parts+=("$tmp/sheet_wide.png")
fi
if [ ${#tiles[@]} -gt 0 ]; then
    montage "${tiles[@]}" -tile 6x "${style[@]}" "$tmp/sheet_grid.png"
    parts+=("$tmp/sheet_grid.png")
fi
/usr/bin/convert "${parts[@]}" -background '#303030' -gravity west -append "$out"
echo "wrote $out (${#files[@]} pictures)"
