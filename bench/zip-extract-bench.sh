#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Extraction benchmark: our reader (build/bin/zip-extract) against Info-ZIP's
# unzip -o -q, in the same run, on a generated archive of about 200 MB in
# 2,000 entries: 1,000 stored (incompressible) and 1,000 deflated (text), and
# on the same entries with ZIP64 records.
# Then zip-extract alone on an archive of 65,535 entries that all fail their
# CRC check: each is reported and passed over in one pass over the archive.
# The archives live in a temporary folder and are removed afterwards.
#
#   bench/zip-extract-bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-3}
tool=$build/bin/zip-extract
[ -x "$tool" ] || { echo "build $tool first" >&2; exit 2; }

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

python3 - "$work/data" <<'PY'
import os, random, sys
folder = sys.argv[1]
random.seed(7)
words = [''.join(random.choice('abcdefghijklmnopqrstuvwxyz') for _ in range(random.randint(2, 10)))
         for _ in range(5000)]
text = ' '.join(random.choice(words) for _ in range(250000)).encode()
for i in range(2000):
    sub = os.path.join(folder, 'skin%02d' % (i % 20))
    os.makedirs(sub, exist_ok=True)
    if i % 2:
        data = os.urandom(150 * 1024)
        name = 'image%04d.bin' % i
    else:
        start = random.randrange(len(text) - 150 * 1024)
        data = text[start:start + 150 * 1024]
        name = 'text%04d.txt' % i
    with open(os.path.join(sub, name), 'wb') as f:
        f.write(data)
PY
# .bin entries are stored, the rest deflated; the second archive holds the
# same entries with ZIP64 records throughout (zip -fz).
(cd "$work" && zip -q -r -n .bin archive.zip data && zip -q -r -fz -n .bin archive64.zip data)
echo "archive: $(du -m "$work/archive.zip" | cut -f1) MB, $(unzip -Z1 "$work/archive.zip" | wc -l) entries"

# seconds OUTPUT COMMAND...: the wall time of COMMAND, which writes OUTPUT.
seconds() {
    local start end
    rm -rf "$1"
    sync
    start=$(date +%s.%N)
    "${@:2}" > /dev/null
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }'
}

min() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'; }

# compare LABEL ARCHIVE: unzip and zip-extract on ARCHIVE, alternating, best
# of the runs; the two extractions must agree.
compare() {
    local label=$1 archive=$2 best_unzip="" best_ours="" t_unzip t_ours
    for run in $(seq "$runs"); do
        t_unzip=$(seconds "$work/out-unzip" unzip -o -q "$archive" -d "$work/out-unzip")
        t_ours=$(seconds "$work/out-ours" "$tool" "$archive" "$work/out-ours")
        echo "$label run $run: unzip $t_unzip s, zip-extract $t_ours s"
        best_unzip=$(min "$best_unzip" "$t_unzip")
        best_ours=$(min "$best_ours" "$t_ours")
    done
    diff -r "$work/out-unzip" "$work/out-ours" > /dev/null || { echo "the two extractions of $label differ" >&2; exit 1; }
    awk -v l="$label" -v u="$best_unzip" -v o="$best_ours" -v n="$runs" \
        'BEGIN { printf "%s, best of %d: unzip %.3f s, zip-extract %.3f s, ratio (ours / unzip) %.2f\n", l, n, u, o, o / u }'
}

compare "plain" "$work/archive.zip"
compare "ZIP64" "$work/archive64.zip"

# The largest entry count a ZIP archive without ZIP64 records can hold, every
# entry one stored byte with a wrong CRC.
python3 - "$work/damaged.zip" <<'PY'
import struct, sys
count = 65535
local, central = bytearray(), bytearray()
for i in range(count):
    name = b"e%05d" % i
    offset = len(local)
    local += struct.pack("<IHHHHHIIIHH", 0x04034b50, 20, 0, 0, 0, 0x21, 7, 1, 1, len(name), 0) + name + b"x"
    central += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014b50, 20, 20, 0, 0, 0, 0x21, 7, 1, 1, len(name), 0, 0, 0, 0, 0,
                           offset) + name
end = struct.pack("<IHHHHIIH", 0x06054b50, 0, 0, count, count, len(central), len(local), 0)
open(sys.argv[1], "wb").write(local + central + end)
PY
start=$(date +%s.%N)
reported=$("$tool" "$work/damaged.zip" "$work/out-damaged" | grep -c ': cause ' || true)
end=$(date +%s.%N)
awk -v a="$start" -v b="$end" -v n="$reported" 'BEGIN { printf "65,535 damaged entries: %d reported in %.3f s\n", n, b - a }'
[ "$reported" -eq 65535 ] || { echo "expected 65535 failures" >&2; exit 1; }
