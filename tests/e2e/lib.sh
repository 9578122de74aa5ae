# Shared helpers for the end-to-end tests: the real game under Xvfb, driven by xdotool.
set -euo pipefail

GAME=${1:?game binary}
RUN_TEMPLATE=${2:?run directory with the generated sounds}
WORK=$(mktemp -d /tmp/spacecombat-e2e-XXXXXX)
RUN="$WORK/run"
mkdir -p "$RUN"
cp "$RUN_TEMPLATE"/*.wav "$RUN"/ 2>/dev/null || true
GAME_PID=
XVFB_PID=
WM_PID=
GAME_WRAPPER=()  # a command the game runs under, such as a tracer

# Helpers a script starts (clipboard owners, stopped ones among them) are ended by their PIDs at
# the end: a stopped one would outlive the display.
helpers=()
end_helpers() {
  for p in "${helpers[@]}"; do kill -CONT "$p" 2>/dev/null || true; kill "$p" 2>/dev/null || true; done
  for p in "${helpers[@]}"; do wait "$p" 2>/dev/null || true; done
  helpers=()
}

cleanup() {
  end_helpers
  [ -n "$GAME_PID" ] && kill -9 "$GAME_PID" 2>/dev/null || true
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true; fi
  [ -n "${KEEP_WORK:-}" ] && echo "kept $WORK" >&2 || rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; [ -f "$WORK/game.log" ] && tail -20 "$WORK/game.log" >&2; exit 1; }

SCREEN=1024x768

# Pixels of a point given in twips on the screen in use (15 twips to the pixel at 768 lines).
px() { echo $(( $1 * ${SCREEN#*x} / 11520 )); }
# The screen's width in twips: the layout is 11520 twips high at every size.
screen_twips_w() { echo $(( 11520 * ${SCREEN%x*} / ${SCREEN#*x} )); }

start_display() {
  SCREEN=${1:-1024x768}
  # Xvfb picks a free display itself and names it only once it accepts clients: probing
  # display numbers raced with a server from the previous test that was still shutting down.
  exec {displayfd}<> <(:)
  Xvfb -displayfd "$displayfd" -screen 0 "${SCREEN}x24" -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  local n=
  read -r -t 10 n <&"$displayfd" || true
  exec {displayfd}<&-
  [ -n "$n" ] || fail "Xvfb did not start"
  export DISPLAY=:$n
}

# A window manager on the display, for what only one does: minimising a window, giving the focus
# to another. Returns once it manages the screen.
start_window_manager() {
  openbox --sm-disable >"$WORK/wm.log" 2>&1 &
  WM_PID=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$WM_PID" 2>/dev/null || fail "the window manager exited at start: $(cat "$WORK/wm.log")"
    sleep 0.1
  done
  fail "the window manager did not start"
}

# Processor time a process has used, user and system, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

launch_game() {
  ( cd "$RUN" && exec env SDL_AUDIODRIVER=dummy "$@" "${GAME_WRAPPER[@]}" "$GAME" ) >>"$WORK/game.log" 2>&1 &
  GAME_PID=$!
}

start_game() {
  launch_game "$@"
  local again=0
  for _ in $(seq 100); do
    xdotool search --name '^1$' >/dev/null 2>&1 && break
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      # The server resets when its last client leaves and turns new ones away meanwhile: a game
      # started in that moment cannot connect, and is started again, up to three times more.
      ((again++ < 3)) && tail -1 "$WORK/game.log" | grep -q "cannot reach the display" || fail "the game exited at start"
      wait "$GAME_PID" 2>/dev/null || true
      sleep 0.5
      launch_game "$@"
    fi
    sleep 0.1
  done
  # The first frame is drawn once the pictures are ready: wait for the lit dashboard, whose red
  # QUIT plate is 16117 twips right of the lower panel's left edge (the
  # panel is 23595 wide and centred), 9975 down.
  local plate_x plate_y
  plate_x=$(px $(( ($(screen_twips_w) - 23595) / 2 + 16117 )))
  plate_y=$(px 9975)
  for _ in $(seq 150); do
    import -window root "$WORK/probe.png" 2>/dev/null || true
    if [ -f "$WORK/probe.png" ] && [ "$(red_max "$WORK/probe.png" "$(px 900)" "$(px 450)" "$plate_x" "$plate_y")" -gt 150 ]; then
      sleep 0.5
      return 0
    fi
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game exited at start"
    sleep 0.1
  done
  cp "$WORK/probe.png" /tmp/spacecombat-e2e-last-probe.png 2>/dev/null || true
  fail "the game window did not appear (last probe: /tmp/spacecombat-e2e-last-probe.png)"
}

# Starts a program other than through start_game (the bare stack, a measured game) in FOLDER in
# the background, its output added to LOG, and sets STARTED_PID; a start the resetting server
# turned away is tried again.
start_on_display() {
  local folder=$1 log=$2; shift 2
  for _ in 1 2 3 4; do
    ( cd "$folder" && exec "$@" ) >>"$log" 2>&1 &
    STARTED_PID=$!
    # Turned away, it ends within moments of starting, even on a loaded machine.
    for _ in $(seq 20); do kill -0 "$STARTED_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$STARTED_PID" 2>/dev/null && return 0
    tail -1 "$log" | grep -q "cannot reach the display" || return 0
    wait "$STARTED_PID" 2>/dev/null || true
    sleep 0.5
  done
}

# Ends the game with a signal and returns its exit status.
stop_game() {
  local sig=${1:-TERM}
  kill -"$sig" "$GAME_PID"
  local status=0
  for _ in $(seq 100); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
  wait "$GAME_PID" || status=$?
  GAME_PID=
  return $status
}

wait_exit() {
  local status=0
  for _ in $(seq 100); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not exit"
  wait "$GAME_PID" || status=$?
  GAME_PID=
  return $status
}

screenshot() { import -window root "$WORK/$1.png"; echo "$WORK/$1.png"; }

# "r g b" of one pixel.
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

brightness() { local p; p=$(pixel "$@"); set -- $p; echo $(( ($1 + $2 + $3) / 3 )); }

# Mean brightness (0..255) of a rectangle w h x y.
mean_brightness() { convert "$1" -crop "$2x$3+$4+$5" +repage -colorspace gray -format "%[fx:int(255*mean)]" info:; }

# Count of bright pixels in a rectangle w h x y.
bright_pixels() {
  convert "$1" -crop "$2x$3+$4+$5" +repage -colorspace gray -threshold 70% -format "%[fx:int(mean*w*h+0.5)]" info:
}

settings_line() { sed -n "${1}p" "$RUN/ShipSettings.txt" | tr -d '\r'; }

# Highest green value (0..255) in a rectangle w h x y.
green_max() { convert "$1" -crop "$2x$3+$4+$5" +repage -format "%[fx:int(255*maxima.g)]" info:; }

# Pixels of a colour class in a rectangle w h x y; class is an fx expression over r, g, b.
count_colour() {
  convert "$1" -crop "$2x$3+$4+$5" +repage -fx "($6)?1:0" -format "%[fx:int(mean*w*h+0.5)]" info:
}

# Number of differing pixels between two screenshots in a rectangle w h x y.
differing_pixels() {
  convert "$1" -crop "$3x$4+$5+$6" +repage "$WORK/cropA.png"
  convert "$2" -crop "$3x$4+$5+$6" +repage "$WORK/cropB.png"
  compare -metric AE "$WORK/cropA.png" "$WORK/cropB.png" null: 2>&1 | cut -d' ' -f1 || true
}

calm_settings() {
  # Mouse steering, no music, no fighters, no asteroids; voice and announcements on.
  printf 'TRUE\r\nFALSE\r\nTRUE\r\nTRUE\r\nFALSE\r\nFALSE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n' > "$RUN/ShipSettings.txt"
}

red_max() { convert "$1" -crop "$2x$3+$4+$5" +repage -format "%[fx:int(255*maxima.r)]" info:; }

# Where a word is within the top rows of the screen (IMAGE WORD ROWS): "x y" of its centre in
# screen pixels, or nothing.
word_at() {
  convert "$1" -crop "x$3+0+0" +repage -negate -resize 200% "$WORK/ocr.png"
  tesseract "$WORK/ocr.png" - tsv 2>/dev/null |
    awk -F'\t' -v word="$2" '$12 == word { print int(($7 + $9 / 2) / 2), int(($8 + $10 / 2) / 2); exit }'
}

# Waits up to ten seconds for the screen to read PATTERN; leaves what it read last in SCREEN_TEXT.
await_text() {
  SCREEN_TEXT=
  for _ in $(seq 20); do
    sleep 0.5
    SCREEN_TEXT=$(read_text "$(screenshot awaited)")
    grep -q "$1" <<<"$SCREEN_TEXT" && return 0
  done
  return 1
}

# The words on the screen (or a rectangle w h x y of it), as a reader sees them: light text on
# dark, so negated and doubled for the OCR.
read_text() {
  local crop=()
  [ $# -ge 5 ] && crop=(-crop "$2x$3+$4+$5" +repage)
  convert "$1" "${crop[@]}" -negate -resize 200% "$WORK/ocr.png"
  tesseract "$WORK/ocr.png" - 2>/dev/null | tr -s ' \n' ' '
}

# Columns (x, count) of the white pixels in a rectangle w h x y: the stars, not the coloured
# crosshair or sprites.
white_columns() {
  convert "$1" -crop "$2x$3+$4+$5" +repage -channel RGB -separate -evaluate-sequence min -threshold 60% txt:- |
    awk -F'[,:]' 'NR>1 && /#FFFFFF|white/ { n[$1]++ } END { for (x in n) print x, n[x] }'
}

# How far (pixels, + to the right) the white pixels moved between two pictures, within a
# rectangle w h x y, searching up to max: the shift that lines most of them up again. A mean
# position would not do: stars that wrap round the view pull it the other way.
white_shift() {
  local max=$7
  awk -v max="$max" 'NR == FNR { a[$1] = $2; next } { b[$1] = $2 }
    END { best = -1; for (s = -max; s <= max; s++) { t = 0; for (x in a) t += a[x] * b[x + s]; if (t > best) { best = t; shift = s } } print (best > 0 ? shift : "none") }' \
    <(white_columns "$1" "$3" "$4" "$5" "$6") <(white_columns "$2" "$3" "$4" "$5" "$6")
}

# As count_colour, for big blobs only: counted on a quarter-size copy (in quarter-size pixels).
count_colour_coarse() {
  convert "$1" -crop "$2x$3+$4+$5" +repage -scale 25% -fx "($6)?1:0" -format "%[fx:int(mean*w*h+0.5)]" info:
}

# Plays for SECONDS as a player would: a torpedo and a gun shot in turn every 0.6 s, the sight
# steered about. A command given after the seconds runs after every shot with its number.
play_for() {
  local end=$((SECONDS + $1)) i=0
  while [ $SECONDS -lt $end ]; do
    xdotool mousemove $((300 + (i * 97) % 400)) $((250 + (i * 53) % 200))
    if [ $((i % 2)) -eq 0 ]; then xdotool click 1; else xdotool key g; fi
    [ $# -gt 1 ] && "$2" "$i"
    i=$((i + 1))
    sleep 0.6
  done
}
