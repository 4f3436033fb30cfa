#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# skinview beside qimgv and feh (--scale-down), whole processes from
# launch on a private Xvfb server: the first frame on the screen of a
# 48-megapixel JPEG, a 12-megapixel PNG, a 12-megapixel LZW TIFF and an
# 800 x 600 PNG, and the memory of each process tree 2 s and 7 s after it
# (skinview's notifier popup has come and gone by then). The programs take
# turns, run after run. Installs the peers first (install-deps.sh --peers).
# Usage: bench/peer-bench.sh [build folder] [runs]
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/viewer-bench-setup.sh"
runs=${2:-7}
"$root/scripts/install-deps.sh" --peers
unset QT_QPA_PLATFORM

# A photo with a magenta square around its centre, a fifth of its sides,
# which tells the benchmark that the picture is on the screen.
make_marked() {  # WIDTH HEIGHT OUTPUT
  local w=$1 h=$2
  make_photo "$w" "$h" "$work/plain.png"
  convert "$work/plain.png" -fill '#FF00FF' \
    -draw "rectangle $((w * 2 / 5)),$((h * 2 / 5)) $((w * 3 / 5)),$((h * 3 / 5))" "$3"
}
# Each picture alone in its folder: qimgv reads the pictures beside the one
# it shows ahead, which would count in its memory.
mkdir -p "$work"/{jpg,png,tif,small}
make_marked 8000 6000 "$work/jpg/photo-48mp.jpg"
make_marked 4000 3000 "$work/png/photo-12mp.png"
convert "$work/png/photo-12mp.png" -compress lzw "$work/tif/photo-12mp.tif"
make_marked 800 600 "$work/small/photo-800x600.png"

# Each program keeps its settings and caches in the run's folder.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
"$root/tests/support/run-x11.sh" "$bin/peer-bench" "$runs" \
  "$work/jpg/photo-48mp.jpg" "$work/png/photo-12mp.png" "$work/tif/photo-12mp.tif" "$work/small/photo-800x600.png"
