#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The formats of today's photos beside their peer, in one run: the first
# fitted frame of a 24-megapixel (6000 x 4000) WebP, AVIF, HEIC and JPEG XL
# in a 1920 x 1080 view, and the peak memory of showing it, against
# vipsthumbnail -s 1920x1080 on the same file; then what an embedded colour
# profile costs: the first fitted frame of an 8000 x 6000 JPEG with a
# ProPhoto profile against the same file without one. Inputs are made by
# the formats' own encoders in a temporary folder, removed at the end.
# Usage: bench/photo-formats-bench.sh [build folder]
set -euo pipefail
source "$(dirname "$0")/viewer-bench-setup.sh"
runs=5

make_photo 6000 4000 "$work/photo.png"

cwebp -quiet -q 85 "$work/photo.png" -o "$work/photo.webp"
avifenc -s 8 -j 2 "$work/photo.png" "$work/photo.avif" > /dev/null
heif-enc -q 60 "$work/photo.png" -o "$work/photo.heic" > /dev/null
cjxl -e 3 "$work/photo.png" "$work/photo.jxl" 2> /dev/null

median() { sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }

printf '%-6s %10s %10s %8s %12s %12s %8s\n' format ours_ms vips_ms ratio ours_peak_MB vips_peak_MB ratio
for format in webp avif heic jxl; do
  file="$work/photo.$format"
  "$bench" render "$file" 1 1920 1080 "$work/frame.png" > /dev/null  # warms the file cache
  ours=() oursPeak=() vips=() vipsPeak=()
  for _ in $(seq $runs); do
    # The frame as the view gets it (decode, shrink, paint), measured
    # inside; vipsthumbnail's whole run writing its fastest output.
    read -r _ _ _ ms _ peak < <("$bench" render "$file" 1 1920 1080 "$work/frame.png")
    ours+=("$ms") oursPeak+=("$peak")
    /usr/bin/time -f "%e %M" -o "$work/time.txt" vipsthumbnail -s 1920x1080 -o "$work/thumb.v" "$file" 2> /dev/null
    read -r seconds kilobytes < "$work/time.txt"
    vips+=("$(awk -v s="$seconds" 'BEGIN { print s * 1000 }')") vipsPeak+=("$(( kilobytes / 1024 ))")
  done
  o=$(printf '%s\n' "${ours[@]}" | median); v=$(printf '%s\n' "${vips[@]}" | median)
  op=$(printf '%s\n' "${oursPeak[@]}" | median); vp=$(printf '%s\n' "${vipsPeak[@]}" | median)
  awk -v f="$format" -v o="$o" -v v="$v" -v op="$op" -v vp="$vp" \
    'BEGIN { printf "%-6s %10.0f %10.0f %8.2f %12.0f %12.0f %8.2f\n", f, o, v, o / v, op, vp, op / vp }'
done

# An 8000 x 6000 JPEG, and the same file with a ProPhoto profile (made
# here with lcms2) put in by exiftool.
make_photo 8000 6000 "$work/big.jpg[Q=90]"
python3 - "$work/prophoto.icc" <<'PY'
import ctypes, sys
lcms = ctypes.CDLL("liblcms2.so.2")
class xyY(ctypes.Structure):
    _fields_ = [("x", ctypes.c_double), ("y", ctypes.c_double), ("Y", ctypes.c_double)]
class Triple(ctypes.Structure):
    _fields_ = [("Red", xyY), ("Green", xyY), ("Blue", xyY)]
lcms.cmsBuildGamma.restype = ctypes.c_void_p
lcms.cmsCreateRGBProfile.restype = ctypes.c_void_p
curve = lcms.cmsBuildGamma(None, ctypes.c_double(1.8))
curves = (ctypes.c_void_p * 3)(curve, curve, curve)
white = xyY(0.3457, 0.3585, 1.0)
primaries = Triple(xyY(0.7347, 0.2653, 1), xyY(0.1596, 0.8404, 1), xyY(0.0366, 0.0001, 1))
profile = lcms.cmsCreateRGBProfile(ctypes.byref(white), ctypes.byref(primaries), curves)
lcms.cmsSaveProfileToFile(ctypes.c_void_p(profile), sys.argv[1].encode())
PY
cp "$work/big.jpg" "$work/tagged.jpg"
exiftool -q -overwrite_original "-ICC_Profile<=$work/prophoto.icc" "$work/tagged.jpg"
echo
printf '%-22s %10s\n' "8000 x 6000 JPEG" first_frame_ms
for file in big.jpg tagged.jpg; do
  "$bench" render "$work/$file" 1 1920 1080 "$work/frame.png" > /dev/null
  times=()
  for _ in $(seq $runs); do
    read -r _ _ _ ms _ < <("$bench" render "$work/$file" 1 1920 1080 "$work/frame.png")
    times+=("$ms")
  done
  printf '%-22s %10.0f\n' "$([ "$file" = big.jpg ] && echo "without a profile" || echo "with ProPhoto")" \
    "$(printf '%s\n' "${times[@]}" | median)"
done
