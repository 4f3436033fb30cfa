#!/usr/bin/env bash
# Start-up time of skinview to its painted main window, with the notifier
# popup's page and without it, on a private Xvfb server without a window
# manager (startup-bench needs the main window to be the first one mapped
# on the root, and a black root beneath it).
# Usage: bench/startup-bench.sh [build folder] [runs]
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
build=$(readlink -f "${1:-build}")
runs=${2:-11}
exec "$here/../tests/support/run-x11.sh" "$build/bin/startup-bench" "$runs"
