#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory of opening the worst case of every format the image viewer
# control reads: each file (see worst-case-images.py) is opened in a child
# process by viewer-bench and shown in a 1920 x 1080 view, fitted and at
# 100 %; the table gives each child's peak resident memory (VmHWM) and what
# it showed. One open should stay under 1 GiB, whatever the file claims.
# Usage: bench/open-peak-memory.sh [build folder]
set -euo pipefail
source "$(dirname "$0")/viewer-bench-setup.sh"

# peak COMMAND...: "PEAK_MB<TAB>OUTCOME" of one child process, its peak
# resident memory and its last line (the frame's size, or its message).
peak() {
  python3 - "$@" <<'PY'
import resource, subprocess, sys
run = subprocess.run(sys.argv[1:], capture_output=True, text=True, timeout=600)
lines = [l for l in (run.stdout + run.stderr).splitlines() if l.startswith(("size", "viewer-bench"))]
outcome = lines[-1] if lines else f"exit {run.returncode}"
outcome = outcome.split(" ms ")[0].replace("viewer-bench: ", "")
peak_mb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
print(f"{peak_mb:.0f}\t{outcome}")
PY
}

python3 "$root/bench/worst-case-images.py" "$work/files" > /dev/null
printf '%-34s %9s %8s  %s\n' "file" "size" "peak MB" "view: outcome"
for file in "$work"/files/*; do
  name=$(basename "$file")
  bytes=$(stat -c %s "$file")
  for mode in fit 100; do
    if [ $mode = fit ]; then
      result=$(peak "$bench" render "$file" 1 1920 1080 "$work/frame.png")
    else
      result=$(peak "$bench" view "$file" 1 1920 1080 5 "$work/frame.png")
    fi
    printf '%-34s %9s %8s  %s: %s\n' "$name" "$bytes" "${result%%$'\t'*}" "$mode" "${result#*$'\t'}"
  done
done
