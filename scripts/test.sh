#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test, then the render
# worker's tests under ThreadSanitizer. GUI tests start their own Xvfb
# servers; nothing else is needed on the machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)" "$@"
# The render worker under ThreadSanitizer, in a build of its own.
"$root/scripts/thread-check.sh"
