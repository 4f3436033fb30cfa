#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package-check.sh BUILD_DIR: builds the Debian package from a built tree
# (cpack -G DEB), unpacks it into a fresh root without installing it
# (dpkg -x), runs the programs from there, checks the package's file list
# and lets lintian judge it. Fails on the first thing wrong.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/skinview_*_"$(dpkg --print-architecture)".deb)
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KB"

root="$work/root"
dpkg -x "$deb" "$root"
version=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/skinview" --version)
[[ "$version" == "skinview "* ]] || { echo "skinview --version said: $version"; exit 1; }
"$root/usr/bin/skinview-skin-check" "$root/usr/share/skinview/Purple.skn" 2>/dev/null \
  || { echo "the packaged checker finds fault with the packaged default skin"; exit 1; }

listed=$(dpkg -c "$deb" | awk '{ print $6 }')
for file in ./usr/bin/skinview ./usr/bin/skinview-skin-check ./usr/libexec/skinview/skinview-notifier-page \
  ./usr/share/skinview/Purple.skn ./usr/share/skinview/Deluxe.zip ./usr/share/skinview/magick/policy.xml \
  ./usr/share/applications/org.skinview.skinview.desktop ./usr/share/metainfo/org.skinview.skinview.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/skinview.svg ./usr/share/icons/hicolor/48x48/apps/skinview.png \
  ./usr/share/man/man1/skinview.1.gz ./usr/share/man/man1/skinview-skin-check.1.gz \
  ./usr/share/doc/skinview/copyright ./usr/share/doc/skinview/changelog.gz; do
  grep -qx "$file" <<<"$listed" || { echo "the package lacks $file"; exit 1; }
done
# Nothing of the build's own: no tests, benchmarks or tools.
if grep -E 'test|bench|icon-gen|skin-gen' <<<"$listed"; then
  echo "the package holds files of the build's own"; exit 1
fi
for program in skinview skinview-skin-check; do
  if file "$root/usr/bin/$program" | grep -q 'not stripped'; then echo "$program is not stripped"; exit 1; fi
done
echo "skinview: $(du -k "$root/usr/bin/skinview" | cut -f1) KB installed"

lintian --fail-on error,warning "$deb"
echo "the package builds, unpacks, runs and passes lintian"
