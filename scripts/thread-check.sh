#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the image viewer control's tests with ThreadSanitizer (in
# build-tsan/) and runs those of the render worker and the view: renders
# cancelled, taken over, held off by a save, and the viewer closed while a
# page decodes; and those of the decoders with threads of their own (a
# PNG's pixels inflated ahead, a TIFF page decoded in two halves). Any
# report fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-tsan"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-fsanitize=thread -O1 -g" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" > /dev/null
cmake --build "$build" --target viewer_control_test viewer_engines_test
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 suppressions=$root/scripts/tsan-suppressions.txt"
QT_QPA_PLATFORM=offscreen "$build/bin/viewer_control_test" \
  --gtest_filter='BackgroundRenderer.*:ViewerControl.*:ViewerControlLifetime.*'
QT_QPA_PLATFORM=offscreen "$build/bin/viewer_engines_test" \
  --gtest_filter='PngDecode.*:EngineOpen.Tiff*:EngineOpen.ATiff*:EngineDamage.CutOff*'
