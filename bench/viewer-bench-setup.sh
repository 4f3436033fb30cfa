# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the image viewer's benchmark scripts, with the build folder
# (default build/) as their first argument: finds viewer-bench ($bench, in
# $bin), makes a temporary folder ($work) that goes when the script ends,
# runs Qt without a display, and gives make_photo, which draws the photos
# they open.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bin="${1:-$root/build}/bin"
bench="$bin/viewer-bench"
[ -x "$bench" ] || { echo "build viewer-bench first ($bench missing)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work}"

# A colour image of smooth noise, about as hard to compress as a photo.
make_photo() {  # WIDTH HEIGHT OUTPUT
  local w=$1 h=$2
  for band in r g b; do
    vips gaussnoise "$work/$band-small.v" $((w / 8)) $((h / 8)) --mean 128 --sigma 50
    vips resize "$work/$band-small.v" "$work/$band.v" 8 --kernel cubic
  done
  vips bandjoin "$work/r.v $work/g.v $work/b.v" "$work/rgb.v"
  vips cast "$work/rgb.v" "$3" uchar
  rm -f "$work"/*.v
}
