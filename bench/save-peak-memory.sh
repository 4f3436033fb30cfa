#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory of SaveAs, each save in a process of its own (its VmHWM, as
# viewer-bench reports it), against the 1 GiB a whole open or save may use:
#   1. a 64 x 64 icon enlarged, in every format, to the largest square that
#      SaveAs accepts (found by bisection; refusals cost nothing);
#   2. a 6000 x 6000 photo of noise (incompressible) saved at its own size;
#   3. a PDF page drawn at 32767 x 32767, the largest the two integers give.
# Inputs are generated in a temporary folder, removed at the end.
# Usage: bench/save-peak-memory.sh [build folder]
set -euo pipefail
source "$(dirname "$0")/viewer-bench-setup.sh"
formats=(Bmp JPG TIF PDF WBMP GIF PCX TGA ICO JP2 JPC RAS PGX PNM PNG)

# save SOURCE FORMAT SIDE: prints "ms M peak_rss_mb P" when saved, fails
# when refused. The output file is removed at once: only memory counts.
save() {
  local out="$work/out.$2"
  local result
  result=$("$bench" save "$1" 1 "$2" "$3" "$3" "$out" 2> /dev/null) || return 1
  rm -f "$out"
  echo "$result"
}

# The icon: red and green ramps over a blue third band.
vips xyz "$work/xy.v" 64 64
vips linear "$work/xy.v" "$work/ramps.v" 4 0 --uchar
vips extract_band "$work/ramps.v" "$work/third.v" 0
vips bandjoin "$work/ramps.v $work/third.v" "$work/icon.png"
rm -f "$work"/*.v
baseline=$("$bench" render "$work/icon.png" 1 64 64 "$work/frame.png" | awk '{print $6}')
echo "start-up of viewer-bench showing the icon: ${baseline} MB"

echo "== 1. a 64 x 64 icon enlarged to the largest square each format accepts"
printf '%-5s %8s %10s %9s\n' format side peak_MB ms
for format in "${formats[@]}"; do
  best="" low=64 high=32768
  if result=$(save "$work/icon.png" "$format" 32767); then
    best="32767 $result"
  else
    while [ $((high - low)) -gt 16 ]; do
      mid=$(((low + high) / 2))
      if result=$(save "$work/icon.png" "$format" "$mid"); then best="$mid $result"; low=$mid; else high=$mid; fi
    done
  fi
  echo "$format $best" | awk '{printf "%-5s %8s %10s %9s\n", $1, $2, $6, $4}'
done

echo "== 2. a 6000 x 6000 photo of noise saved at its own size"
vips gaussnoise "$work/noise.v" 6000 6000 --mean 128 --sigma 80
vips bandjoin "$work/noise.v $work/noise.v $work/noise.v" "$work/rgb.v"
vips cast "$work/rgb.v" "$work/noise.tif[compression=lzw]" uchar
rm -f "$work"/*.v
printf '%-5s %10s %9s\n' format peak_MB ms
for format in "${formats[@]}"; do
  if result=$(save "$work/noise.tif" "$format" 0); then
    echo "$format $result" | awk '{printf "%-5s %10s %9s\n", $1, $5, $3}'
  else
    printf '%-5s %10s\n' "$format" refused
  fi
done

echo "== 3. a PDF page drawn at 32767 x 32767"
"$bench" save "$work/icon.png" 1 PDF 0 0 "$work/page.pdf" > /dev/null
printf '%-5s %10s %9s\n' format peak_MB ms
for format in TIF PDF; do
  if result=$(save "$work/page.pdf" "$format" 32767); then
    echo "$format $result" | awk '{printf "%-5s %10s %9s\n", $1, $5, $3}'
  else
    printf '%-5s %10s\n' "$format" refused
  fi
done
