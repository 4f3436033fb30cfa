#!/usr/bin/env bash
# Photographs the real skinview on each bundled skin for the documentation:
# starts build/bin/skinview under a private Xvfb server on one package after
# another, grabs the screen, cuts out the window and stores it as
# docs/screenshots/NAME.png (its cut-out corners transparent).
#
#   scripts/screenshots.sh [DISPLAY_NUMBER]    (default 150)
#
# Needs a built tree (scripts/build.sh), Xvfb, xwininfo and ImageMagick.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="$root/build/bin"
out="$root/docs/screenshots"
number=${1:-150}
export DISPLAY=":$number"
# Purple.zip is the default Purple.skn under its switching name: one picture.
packages=(Purple.skn Orange.zip Black.zip Blue.zip Red.zip Gray.zip Pink.zip Deluxe.zip)

for tool in Xvfb xwininfo import convert; do
  command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is missing" >&2; exit 2; }
done
[ -x "$bin/skinview" ] || { echo "screenshots.sh: build skinview first (scripts/build.sh)" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=""
viewer_pid=""
cleanup() {
  [ -n "$viewer_pid" ] && kill "$viewer_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 1400x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
# A server that did not start (its display taken) must not send the
# pictures to someone else's screen.
kill -0 "$xvfb_pid" 2>/dev/null || { echo "screenshots.sh: Xvfb could not start on $DISPLAY" >&2; exit 2; }

# The id of skinview's largest shown top-level window: the main window, not
# the notifier popup.
main_window() {
  xwininfo -root -children 2>/dev/null | awk '/"skinview"/ { print $1, $0 }' | while read -r id _; do
    geometry=$(xwininfo -id "$id" | awk '/Map State: IsViewable/ { shown = 1 } /Width:/ { w = $2 } /Height:/ { h = $2 } END { if (shown) print w * h }')
    [ -n "$geometry" ] && echo "$geometry $id"
  done | sort -n | tail -1 | cut -d' ' -f2
}

mkdir -p "$out"
for package in "${packages[@]}"; do
  name=${package%.*}
  # Each run in a folder of its own: skinview unpacks the skin beside it.
  mkdir -p "$work/$name"
  (cd "$work/$name" && exec "$bin/skinview" --skin "$bin/$package") &
  viewer_pid=$!
  id=""
  for _ in $(seq 600); do # a busy machine can take a while
    id=$(main_window)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "screenshots.sh: skinview showed no window on $package" >&2; exit 1; }
  sleep 1.5 # the first paint and the notifier's slide
  read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
                                              /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
  import -window root "$work/screen.png"
  # The corners outside the shape show the black root window: flood them
  # from the picture's corners into transparency, then shrink the picture
  # and its palette to keep the file small.
  convert "$work/screen.png" -crop "${w}x${h}+${x}+${y}" +repage -alpha set -fill none \
    -draw "color 0,0 floodfill" -draw "color $((w - 1)),0 floodfill" \
    -draw "color 0,$((h - 1)) floodfill" -draw "color $((w - 1)),$((h - 1)) floodfill" \
    -resize 720x720\> +dither -colors 255 -define png:compression-level=9 "$out/$name.png"
  kill "$viewer_pid" 2>/dev/null || true
  wait "$viewer_pid" 2>/dev/null || true
  viewer_pid=""
  echo "$out/$name.png ($(stat -c %s "$out/$name.png") bytes)"
done
