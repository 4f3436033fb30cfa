# Sourced by the image viewer's benchmark scripts, with the build folder
# (default build/) as their first argument: finds viewer-bench ($bench, in
# $bin), makes a temporary folder ($work) that goes when the script ends,
# and runs Qt without a display.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bin="${1:-$root/build}/bin"
bench="$bin/viewer-bench"
[ -x "$bench" ] || { echo "build viewer-bench first ($bench missing)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work}"
