#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the real skinview on each bundled skin for the documentation:
# draws a small three-page TIF of landscapes, starts build/bin/skinview
# under a private Xvfb server on one package after another with that file
# open, grabs the screen once the notifier popup has gone, cuts out the
# window and stores it as docs/screenshots/NAME.png (its cut-out corners
# transparent).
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

# A screen much larger than any skin, so that the notifier popup, in its
# bottom-right corner, stays clear of the window even while it lingers.
Xvfb "$DISPLAY" -screen 0 2560x1600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
# A server that did not start (its display taken) must not send the
# pictures to someone else's screen.
kill -0 "$xvfb_pid" 2>/dev/null || { echo "screenshots.sh: Xvfb could not start on $DISPLAY" >&2; exit 2; }

# A landscape of 640 x 440 pixels: a sky fading from `top` to `horizon`, a
# sun, and three ranges of hills from hazy to near.
landscape() {
  local top=$1 horizon=$2 sun=$3 far=$4 middle=$5 near=$6 out=$7
  convert -size 640x440 "gradient:$top-$horizon" \
    -fill "$sun" -draw "circle 430,250 430,214" \
    -fill "$far" -draw "polygon 0,300 70,250 150,280 240,210 330,265 420,230 520,280 600,240 640,260 640,440 0,440" \
    -fill "$middle" -draw "polygon 0,340 90,300 190,330 290,290 400,335 500,305 640,330 640,440 0,440" \
    -fill "$near" -draw "polygon 0,390 120,350 260,385 380,355 520,395 640,370 640,440 0,440" \
    "$out"
}
# Dusk, day and night: the page boxes show "1" of "3".
mkdir -p "$work/Pictures/Mountains"
landscape '#1f4e8c' '#f7c48a' '#fff1c1' '#7d8fb0' '#3f6b57' '#24452f' "$work/page1.png"
landscape '#4a90d9' '#cfe8f7' '#fffbe0' '#9fb8c8' '#5f9a4f' '#3b6e32' "$work/page2.png"
landscape '#050a1e' '#27305a' '#e8ecf5' '#3a4466' '#243a33' '#121f1a' "$work/page3.png"
sample="$work/Pictures/Mountains/Landscapes.tif"
convert "$work/page1.png" "$work/page2.png" "$work/page3.png" -compress lzw "$sample"

# Whether a window other than `main` is shown on the root: the notifier
# popup, which slides in over the screen at every start and out again.
others_shown() {
  local main=$1 id
  for id in $(xwininfo -root -children 2>/dev/null | awk '/^ +0x/ { print $1 }'); do
    [ "$((id))" = "$((main))" ] && continue
    if xwininfo -id "$id" 2>/dev/null | grep 'Map State: IsViewable' >/dev/null; then return 0; fi
  done
  return 1
}

# The id of skinview's largest shown top-level window: the main window, not
# the notifier popup.
main_window() {
  xwininfo -root -children 2>/dev/null | awk '/"skinview"/ { print $1, $0 }' | while read -r id _; do
    geometry=$(xwininfo -id "$id" | awk '/Map State: IsViewable/ { shown = 1 } /Width:/ { w = $2 } /Height:/ { h = $2 } END { if (shown) print w * h }')
    if [ -n "$geometry" ]; then echo "$geometry $id"; fi # a failed test would fail the whole pipe
  done | sort -n | tail -1 | cut -d' ' -f2
}

mkdir -p "$out"
for package in "${packages[@]}"; do
  name=${package%.*}
  # Each run in a folder of its own: skinview unpacks the skin beside it.
  mkdir -p "$work/$name"
  (cd "$work/$name" && exec "$bin/skinview" --skin "$bin/$package" "$sample") &
  viewer_pid=$!
  id=""
  for _ in $(seq 600); do # a busy machine can take a while
    id=$(main_window)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "screenshots.sh: skinview showed no window on $package" >&2; exit 1; }
  # The popup comes a moment after the window, so a first look at an empty
  # screen proves nothing: wait until it has been seen and gone again, or
  # for a while on a busy machine, where it is slow to leave.
  for _ in $(seq 30); do others_shown "$id" && break; sleep 0.1; done
  for _ in $(seq 100); do others_shown "$id" || break; sleep 0.1; done
  sleep 0.5 # the last paint of the page
  read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
                                              /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
  import -window root "$work/screen.png"
  # The corners outside the shape show the black root window: flood them
  # from the picture's corners into transparency, then shrink the picture
  # and its palette to keep the file small; a dithered palette, so that the
  # sample's sky keeps its smooth fade.
  convert "$work/screen.png" -crop "${w}x${h}+${x}+${y}" +repage -alpha set -fill none \
    -draw "color 0,0 floodfill" -draw "color $((w - 1)),0 floodfill" \
    -draw "color 0,$((h - 1)) floodfill" -draw "color $((w - 1)),$((h - 1)) floodfill" \
    -resize 720x720\> -dither FloydSteinberg -colors 255 -define png:compression-level=9 "$out/$name.png"
  kill "$viewer_pid" 2>/dev/null || true
  wait "$viewer_pid" 2>/dev/null || true
  viewer_pid=""
  echo "$out/$name.png ($(stat -c %s "$out/$name.png") bytes)"
done
