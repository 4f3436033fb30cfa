#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats skinview's C++ sources in the dialect of the root .clang-format;
# with --check, changes nothing and fails when a file is not so formatted.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# Every source outside the build trees.
mapfile -t sources < <(find . \( -path './.*' -o -path './build*' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run -Werror "${sources[@]}"
else
  clang-format -i "${sources[@]}"
fi
