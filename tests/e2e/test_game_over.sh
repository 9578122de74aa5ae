#!/usr/bin/env bash
# A game won on the clock (here by warping again and again) says "Game Over" in the middle of
# the view, where nothing of the cockpit covers it: on the crosshair, above it.
source "$(dirname "$0")/lib.sh"
start_display
calm_settings
start_game SPACECOMBAT_SEED=4
text=
for _ in $(seq 14); do
  xdotool key w; sleep 4.4
  # The middle band of the view, between the panels.
  text=$(read_text "$(screenshot view)" 1024 "$(px 3000)" 0 "$(px 4300)")
  grep -q "Game Over" <<<"$text" && break
done
grep -q "Game Over" <<<"$text" || fail "no \"Game Over\" in the view after the win (read: $text)"
echo "ok: read \"$text\""

# Its letters are centred on the crosshair's crossing both ways, and the crosshair does not run
# through them. The crossing, in pixels: the middle of the screen across, the horizontal bar's
# middle (292.5 twips above the screen's middle) down.
shot=$(screenshot centred)
read -r sight_x sight_y < <(awk -v w="${SCREEN%x*}" -v h="${SCREEN#*x}" \
  'BEGIN { printf "%.1f %.1f\n", w / 2, (5760 - 292.5) * h / 11520 }')
# Within the label's box (6495 x 1695 twips) around the crossing: the bounding box of white ink.
box_w=$(px 6300); box_h=$(px 1500)
crop_x=$(awk -v c="$sight_x" -v w="$box_w" 'BEGIN { printf "%d", c - w / 2 }')
crop_y=$(awk -v c="$sight_y" -v h="$box_h" 'BEGIN { printf "%d", c - h / 2 }')
ink=$(convert "$shot" -crop "${box_w}x${box_h}+${crop_x}+${crop_y}" +repage \
  -fx "(r>0.75 && g>0.75 && b>0.75) ? 1 : 0" -format "%@" info:)
read -r ink_w ink_h ink_x ink_y < <(sed 's/[x+]/ /g' <<<"$ink")
read -r off_x off_y < <(awk -v w="$ink_w" -v h="$ink_h" -v x="$ink_x" -v y="$ink_y" -v cx="$crop_x" -v cy="$crop_y" \
  -v sx="$sight_x" -v sy="$sight_y" 'BEGIN { printf "%.1f %.1f\n", cx + x + w / 2 - sx, cy + y + h / 2 - sy }')
echo "\"Game Over\" ink ${ink_w}x${ink_h}, its centre $off_x, $off_y px from the crosshair's crossing"
[ "$ink_w" -gt "$(px 3000)" ] || fail "no \"Game Over\" letters around the crosshair (ink $ink)"
awk -v x="$off_x" -v y="$off_y" 'BEGIN { exit !(x >= -3 && x <= 3 && y >= -3 && y <= 3) }' ||
  fail "\"Game Over\" is $off_x, $off_y px off the crosshair's crossing"
crossed=$(count_colour "$shot" "$ink_w" "$ink_h" $(( crop_x + ink_x )) $(( crop_y + ink_y )) "g>0.5 && g>r+0.15")
[ "$crossed" -eq 0 ] || fail "the crosshair runs through \"Game Over\" ($crossed of its pixels over the letters)"
xdotool key q
wait_exit || fail "exit status $? after q"
echo PASS
