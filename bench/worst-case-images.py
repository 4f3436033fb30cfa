#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the worst case to open of each format the viewer reads into a
folder: small files that declare huge pages (and mostly hold them), as a
hostile or careless writer makes them. Used by open-peak-memory.sh.

Usage: worst-case-images.py FOLDER [NAME...]   (all of them without names)
"""
import struct
import sys
import zlib
from pathlib import Path

SIDE = 16000
# ImageMagick's policy (viewer/engines/magick/policy.xml) refuses more than 128
# megapixels, so the worst its formats can do is just below that.
MAGICK_SIDE = 11008  # a multiple of 128, for whole TGA packets


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(width, height, colour_type, channels, interlace=0):
    """A PNG of zero pixels (transparent black), compressed in one stream."""
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, interlace)
    raw_row = b"\0" * (1 + width * channels)
    packer = zlib.compressobj(9)
    if interlace:
        # Adam7: seven passes of sub-images, each row with its filter byte.
        rows = []
        for x0, y0, dx, dy in [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]:
            w = (width - x0 + dx - 1) // dx
            h = (height - y0 + dy - 1) // dy
            if w and h:
                rows.append((b"\0" * (1 + w * channels), h))
        data = b"".join(packer.compress(row * count) for row, count in rows)
    else:
        data = b"".join(packer.compress(raw_row * 100) for _ in range(height // 100))
    data += packer.flush()
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", data)
            + png_chunk(b"IEND", b""))


def bmp(width, height, bits, compression, pixels, palette=256):
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, len(pixels), 2835, 2835,
                       palette if bits <= 8 else 0, 0)
    colours = b"".join(struct.pack("<BBBB", i, i, 255 - i, 0) for i in range(palette)) if bits <= 8 else b""
    offset = 14 + len(info) + len(colours)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + colours + pixels


def rle8_rows(width, height):
    """Every row one colour, run by run, then its end-of-row mark."""
    row = b"".join(bytes([min(255, width - x), (x // 255) % 256]) for x in range(0, width, 255)) + b"\0\0"
    return row * height + b"\0\1"


def gif(width, height, interlaced=False):
    """One frame covering a huge canvas, with almost no pixel data."""
    screen = b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80, 0, 0) + b"\0\0\0\xff\xff\xff"
    frame = b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0x40 if interlaced else 0)
    # Code size 2: a clear code, a few pixels, the end code.
    return screen + frame + b"\x02\x02\x44\x01\x00" + b"\x3b"


def pnm_lying(kind, width, height):
    return f"P{kind}\n{width} {height}\n255\n".encode() + b"\0" * 1000


def pam_lying(width, height):
    return f"P7\nWIDTH {width}\nHEIGHT {height}\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n".encode() + b"\0" * 1000


def pbm(width, height):
    return f"P4\n{width} {height}\n".encode() + b"\x55" * ((width + 7) // 8 * height)


def tiff_one_strip(width, height):
    """A grey page in a single deflated strip of zeros."""
    packer = zlib.compressobj(9)
    zero_rows = b"\0" * (width * 100)
    data = b"".join(packer.compress(zero_rows) for _ in range(height // 100)) + packer.flush()
    entries = [
        (256, 4, 1, width), (257, 4, 1, height), (258, 3, 1, 8), (259, 3, 1, 8), (262, 3, 1, 1),
        (273, 4, 1, 0), (277, 3, 1, 1), (278, 4, 1, height), (279, 4, 1, len(data)),
    ]
    ifd_offset = 8 + len(data)
    ifd = struct.pack("<H", len(entries))
    for tag, kind, count, value in entries:
        if tag == 273:
            value = 8
        ifd += struct.pack("<HHII", tag, kind, count, value) if kind == 4 else struct.pack("<HHIHH", tag, kind, count, value, 0)
    ifd += struct.pack("<I", 0)
    return b"II*\0" + struct.pack("<I", ifd_offset) + data + ifd


def jpeg_lying(progressive, width, height, components=1):
    """A JPEG whose frame claims a huge page over almost no data."""
    soi = b"\xff\xd8"
    quant = b"\xff\xdb" + struct.pack(">H", 67) + b"\0" + b"\1" * 64
    sof = (b"\xff\xc2" if progressive else b"\xff\xc0") + struct.pack(">HBHHB", 8 + 3 * components, 8, height, width, components)
    sof += b"".join(bytes([i + 1, 0x11, 0]) for i in range(components))
    # A DC table with one code of length 1 for category 0.
    huff = b"\xff\xc4" + struct.pack(">H", 3 + 16 + 1) + b"\x00" + b"\1" + b"\0" * 15 + b"\0"
    ac = b"\xff\xc4" + struct.pack(">H", 3 + 16 + 1) + b"\x10" + b"\1" + b"\0" * 15 + b"\0"
    if progressive:
        sos = b"\xff\xda" + struct.pack(">HB", 8, 1) + b"\1\x00" + b"\0\0\0"
    else:
        sos = b"\xff\xda" + struct.pack(">HB", 8, 1) + b"\1\x00" + b"\0\x3f\0"
    return soi + quant + sof + huff + ac + sos + b"\0" * 64 + b"\xff\xd9"


def pdf_big_page(points):
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        f"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 {points} {points}] /Contents 4 0 R >>".encode(),
    ]
    content = f"0.2 0.4 0.8 rg 0 0 {points} {points} re f".encode()
    objects.append(b"<< /Length " + str(len(content)).encode() + b" >>\nstream\n" + content + b"\nendstream")
    out = b"%PDF-1.4\n"
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += f"{number} 0 obj\n".encode() + body + b"\nendobj\n"
    xref = len(out)
    out += f"xref\n0 {len(objects) + 1}\n0000000000 65535 f \n".encode()
    out += b"".join(f"{offset:010d} 00000 n \n".encode() for offset in offsets)
    out += f"trailer\n<< /Size {len(objects) + 1} /Root 1 0 R >>\nstartxref\n{xref}\n%%EOF\n".encode()
    return out


def tga_rle(width, height):
    """A true-colour RLE TGA: every packet 128 pixels of one colour."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 10, 0, 0, 0, 0, 0, width, height, 24, 0x20)
    packets = (b"\xff\x20\x40\x60" * (width // 128)) * height
    return header + packets


def pcx_lying(width, height):
    header = struct.pack("<BBBBHHHHHH", 10, 5, 1, 8, 0, 0, width - 1, height - 1, 72, 72)
    header += b"\0" * 48 + b"\0" + b"\3" + struct.pack("<HH", width, 1) + b"\0" * 58
    return header + b"\xc1\x00" * 1000


def pcx_rle(width, height):
    """A PCX of three RLE planes of one colour, every row held."""
    header = struct.pack("<BBBBHHHHHH", 10, 5, 1, 8, 0, 0, width - 1, height - 1, 72, 72)
    header += b"\0" * 48 + b"\0" + b"\3" + struct.pack("<HH", width, 1) + b"\0" * 58
    plane = b"".join(bytes([0xC0 | min(63, width - x), 0x40]) for x in range(0, width, 63))
    return header + plane * 3 * height


def pgx_lying(width, height):
    return f"PG ML +8 {width} {height}\n".encode() + b"\0" * 1000


def psd_lying(width, height):
    header = b"8BPS" + struct.pack(">H", 1) + b"\0" * 6 + struct.pack(">HIIHH", 3, height, width, 8, 3)
    return header + struct.pack(">I", 0) * 3 + struct.pack(">H", 0) + b"\0" * 1000


def wbmp(width, height):
    def multibyte(value):
        out = [value & 0x7F]
        value >>= 7
        while value:
            out.append(0x80 | (value & 0x7F))
            value >>= 7
        return bytes(reversed(out))
    return b"\0\0" + multibyte(width) + multibyte(height) + b"\0" * ((width + 7) // 8 * height)


def sun_lying(width, height):
    return struct.pack(">8I", 0x59A66A95, width, height, 24, width * height * 3, 1, 0, 0) + b"\0" * 1000


def ico_png(width, height):
    """An icon whose one image is a PNG of a huge page (the directory says 0 = 256)."""
    payload = png(width, height, 6, 4)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 0, 0, 0, 0, 1, 32, len(payload), 22)
    return directory + payload


def wmf_placeable(units, per_inch):
    """A placeable metafile whose bounds claim a huge picture, filled red."""
    header = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, units, units, per_inch, 0)
    checksum = 0
    for (word,) in struct.iter_unpack("<H", header[:20]):
        checksum ^= word
    header += struct.pack("<H", checksum)
    records = [
        [0x020C, units, units],          # window extent
        [0x02FC, 0, 0x00FF, 0x0000, 0],  # solid red brush
        [0x012D, 0],                     # select it
        [0x041B, units, units, 0, 0],    # rectangle over the window
        [0x0000],                        # end of file
    ]
    body = b"".join(struct.pack("<I", 2 + len(r)) + struct.pack(f"<{len(r)}H", *r) for r in records)
    words = (18 + len(body)) // 2
    return header + struct.pack("<HHHIHIH", 1, 9, 0x300, words, 1, 7, 0) + body


def j2k(side, tile, levels):
    """A grey JPEG 2000 codestream declaring side x side pixels in tiles of
    tile x tile, with `levels` resolution levels, whose first tile holds
    only empty packets and whose other tiles are missing."""
    size = struct.pack(">HHIIIIIIIIH", 41, 0, side, side, 0, 0, tile, tile, 0, 0, 1) + bytes([7, 1, 1])
    coding = struct.pack(">HBBHBBBBBB", 12, 0, 0, 1, 0, levels, 4, 4, 0, 1)
    bands = 3 * levels + 1
    quantization = struct.pack(">HB", 3 + bands, 0x40) + bytes([9 << 3] * bands)
    tile_part = struct.pack(">HHIBB", 10, 0, 0, 0, 1)
    return (b"\xff\x4f" + b"\xff\x51" + size + b"\xff\x52" + coding + b"\xff\x5c" + quantization
            + b"\xff\x90" + tile_part + b"\xff\x93" + bytes(levels + 1) + b"\xff\xd9")


CASES = {
    "png-rgba-16000.png": lambda: png(SIDE, SIDE, 6, 4),
    "png-interlaced-16000.png": lambda: png(SIDE, SIDE, 6, 4, interlace=1),
    "png-interlaced-8000.png": lambda: png(8000, 8000, 6, 4, interlace=1),
    "bmp-rle8-16000.bmp": lambda: bmp(SIDE, SIDE, 8, 1, rle8_rows(SIDE, SIDE)),
    "bmp-24-lying-16000.bmp": lambda: bmp(SIDE, SIDE, 24, 0, b"\0" * 1000),
    "gif-16000.gif": lambda: gif(SIDE, SIDE),
    "pbm-16000.pbm": lambda: pbm(SIDE, SIDE),
    "ppm-lying-16000.ppm": lambda: pnm_lying(6, SIDE, SIDE),
    "pam-lying-16000.pam": lambda: pam_lying(SIDE, SIDE),
    "tif-one-strip-16000.tif": lambda: tiff_one_strip(SIDE, SIDE),
    "jpg-baseline-lying-46000.jpg": lambda: jpeg_lying(False, 46000, 46000),
    "jpg-progressive-grey-16000.jpg": lambda: jpeg_lying(True, SIDE, SIDE),
    "jpg-progressive-colour-16000.jpg": lambda: jpeg_lying(True, SIDE, SIDE, 3),
    "gif-8000.gif": lambda: gif(8000, 8000),
    "gif-interlaced-16000.gif": lambda: gif(SIDE, SIDE, interlaced=True),
    "pdf-200in.pdf": lambda: pdf_big_page(14400),
    "tga-rle-16000.tga": lambda: tga_rle(SIDE, SIDE),
    "pcx-lying-16000.pcx": lambda: pcx_lying(SIDE, SIDE),
    "psd-lying-16000.psd": lambda: psd_lying(SIDE, SIDE),
    "wbmp-16000.wbmp": lambda: wbmp(SIDE, SIDE),
    "ras-lying-16000.ras": lambda: sun_lying(SIDE, SIDE),
    "ico-png-16000.ico": lambda: ico_png(SIDE, SIDE),
    # 152 inches square: at ImageMagick's 72 dots an inch, just under its 128 megapixels.
    "wmf-152in.wmf": lambda: wmf_placeable(32000, 210),
    "tga-rle-11008.tga": lambda: tga_rle(MAGICK_SIDE, MAGICK_SIDE),
    "wbmp-11008.wbmp": lambda: wbmp(MAGICK_SIDE, MAGICK_SIDE),
    "ico-png-11008.ico": lambda: ico_png(MAGICK_SIDE, MAGICK_SIDE),
    "pgx-lying-16000.pgx": lambda: pgx_lying(SIDE, SIDE),
    # Near the most pixels that each whole-decoded ImageMagick format may have.
    "pcx-rle-5000.pcx": lambda: pcx_rle(5000, 5000),
    "wbmp-5600.wbmp": lambda: wbmp(5600, 5600),
    "ico-png-5000.ico": lambda: ico_png(5000, 5000),
    # JPEG 2000 is decoded at the lowest resolution level that fills the
    # view, and only where the view looks at 100 %.
    "j2k-16000.j2k": lambda: j2k(SIDE, SIDE, 5),
    "j2k-lying-60000.j2k": lambda: j2k(60000, 60000, 5),
    "j2k-tiled-60000.j2k": lambda: j2k(60000, 480, 5),
}

if __name__ == "__main__":
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    names = sys.argv[2:] or list(CASES)
    for name in names:
        (folder / name).write_bytes(CASES[name]())
        print(name)
