#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time of skinview to its painted main window, with the notifier
# popup's page and without it, on a private Xvfb server without a window
# manager (startup-bench needs the main window to be the first one mapped
# on the root, and a black root beneath it).
# With a file, skinview is started on it (the window must not wait for the
# picture).
# Usage: bench/startup-bench.sh [build folder] [runs] [file]
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
build=$(readlink -f "${1:-build}")
runs=${2:-11}
exec "$here/../tests/support/run-x11.sh" "$build/bin/startup-bench" "$runs" ${3:+"$(readlink -f "$3")"}
