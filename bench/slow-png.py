#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a PNG that is small on disk and slow to decode: 1 bit per pixel,
65536 x 32767, every row a pattern of stripes, about a quarter of a megabyte
whose rows take seconds to inflate. The window must not wait for it.
Usage: slow-png.py OUTPUT.png [--interlaced]"""
import struct
import sys
import zlib

WIDTH, HEIGHT = 65536, 32767


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def main():
    out = sys.argv[1]
    interlaced = "--interlaced" in sys.argv[2:]
    if interlaced:
        # Adam7: seven passes, each its own rows of its own width.
        passes = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]
        rows = []
        for x0, y0, dx, dy in passes:
            width = (WIDTH - x0 + dx - 1) // dx
            count = (HEIGHT - y0 + dy - 1) // dy
            row = b"\x00" + bytes([0xF0]) * ((width + 7) // 8)
            rows.append((row, count))
    else:
        rows = [(b"\x00" + bytes([0xF0]) * (WIDTH // 8), HEIGHT)]
    compressor = zlib.compressobj(9)
    data = bytearray()
    for row, count in rows:
        for _ in range(count):
            data += compressor.compress(row)
    data += compressor.flush()
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 1, 0, 0, 0, 1 if interlaced else 0)
    with open(out, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", bytes(data)) + chunk(b"IEND", b""))


main()
