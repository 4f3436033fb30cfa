#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads skinview's window as a screen reader does, over AT-SPI: starts the
# accessibility bus in the session bus that dbus-run-session gives, then
# skinview on a picture, and lets read_tree.py walk and press what it finds.
# Usage (under an X server): dbus-run-session -- read-tree.sh SKINVIEW
set -euo pipefail
skinview=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

convert -size 400x300 xc:orange "$work/picture.png"
/usr/libexec/at-spi-bus-launcher --launch-immediately &
# Qt's bridge starts with the bus, whether or not a desktop asked for
# accessibility.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$skinview" "$work/picture.png" >"$work/skinview.log" 2>&1 &
# Debian's pyatspi is for Debian's Python, whatever else is on the path.
/usr/bin/python3 "$here/read_tree.py" picture.png
