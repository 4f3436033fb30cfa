#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian 12 package that building, running, testing and
# benchmarking skinview needs (with --peers, the viewers the benchmarks
# compare with). Safe to run again: it only installs what is missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  # Qt 6: widgets, tests, the HTML panel, extra image formats
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-webengine-dev qt6-svg-dev
  qt6-image-formats-plugins libgl-dev libx11-dev libxtst-dev
  # window shapes as bitmaps through the X shape extension
  libxcb1-dev libxcb-shape0-dev
  # the font configuration, read beside the rest of start-up
  libfontconfig-dev
  # imaging and archives
  zlib1g-dev libpng-dev libtiff-dev libmagick++-6.q16-dev libpoppler-qt6-dev libopenjp2-7-dev
  # WebP, HEIF, AVIF, JPEG XL and SVG, with their orientation and colour profiles;
  # colour profiles of the other formats
  libvips-dev liblcms2-dev libheif-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils openbox fonts-dejavu-core
  # software OpenGL, which the web engine draws with under Xvfb
  libgl1-mesa-dri
  # metric-compatible stand-ins for the Windows faces that skins name
  fonts-liberation2 fonts-dejavu
  zip unzip python3 libtiff-tools libvips-tools imagemagick-6.q16 locales
  # the formats' own tools, which make the test pictures
  webp libavif-bin libheif-examples libjxl-tools libimage-exiftool-perl apngasm apngdis
  # Ghostscript's colour profiles, for a CMYK test picture
  libgs-common
  # the accessibility bus and a screen reader's view of it, in a session
  # bus of the test's own
  dbus-daemon at-spi2-core python3-pyatspi
  # validators of the installed desktop entry and AppStream description
  desktop-file-utils appstream
  # the Debian package: its dependencies found, its files judged, its
  # manual pages rendered
  dpkg-dev file lintian man-db
  # fuzzing
  clang libclang-rt-14-dev libfuzzer-14-dev
  # the one code dialect (scripts/format.sh)
  clang-format
)

# --peers: also the viewers the benchmarks measure skinview against.
if [ "${1:-}" = "--peers" ]; then
  packages+=(qimgv qt5-image-formats-plugins feh)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
