#!/usr/bin/env bash
# Renders every picture in assets/images at the size the game shows it on a
# 1024x768 screen (design twips / 15) on black, labels each, and montages
# them into one PNG.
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

bg="#303030"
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
    # on black at its own size, label underneath, padded with the sheet
    # colour so the label fits under narrow pictures
    /usr/bin/convert "$tmp/raw.png" -background black -gravity center \
        -extent "$(( pw < 32 ? 32 : pw ))x$(( ph < 32 ? 32 : ph ))" -flatten \
        -background "$bg" -extent "$(( pw < 170 ? 170 : pw ))x" \
        -fill '#d0d0d0' -pointsize 11 label:"$name ${w}x${h}" -gravity center -append \
        -bordercolor "$bg" -border 8 "$tmp/$name.png"
    tiles+=("$tmp/$name.png")
done

# rows about 1800 px wide, left to right in name order
rows=()
row=()
roww=0
flush() {
    [ ${#row[@]} -gt 0 ] || return 0
    montage "${row[@]}" -mode concatenate -tile x1 -background "$bg" "$tmp/row${#rows[@]}.png"
    rows+=("$tmp/row${#rows[@]}.png")
    row=(); roww=0
}
for t in "${tiles[@]}"; do
    tw=$(/usr/bin/convert "$t" -format '%w' info:)
    if [ $((roww + tw)) -gt 1800 ]; then flush; fi
    row+=("$t"); roww=$((roww + tw))
done
flush
/usr/bin/convert "${rows[@]}" -background "$bg" -gravity west -append "$out"
echo "wrote $out (${#files[@]} pictures)"
