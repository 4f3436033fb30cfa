#!/usr/bin/env bash
# The formats of today's photos beside their peer, in one run: the first
# fitted frame of a 24-megapixel (6000 x 4000) WebP, AVIF, HEIC and JPEG XL
# in a 1920 x 1080 view, and the peak memory of showing it, against
# vipsthumbnail -s 1920x1080 on the same file. Inputs are made by the
# formats' own encoders in a temporary folder, removed at the end.
# Usage: bench/photo-formats-bench.sh [build folder]
set -euo pipefail
source "$(dirname "$0")/viewer-bench-setup.sh"
runs=5

# A colour photo of smooth noise, about as hard to compress as a real one.
for band in r g b; do
  vips gaussnoise "$work/$band-small.v" 750 500 --mean 128 --sigma 50
  vips resize "$work/$band-small.v" "$work/$band.v" 8 --kernel cubic
done
vips bandjoin "$work/r.v $work/g.v $work/b.v" "$work/rgb.v"
vips cast "$work/rgb.v" "$work/photo.png" uchar
rm -f "$work"/*.v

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
