// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ColorRef.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// How a display server lays out the rows of a 1-bit image: each row is a
// run of units, padded at its end to a whole number of pads.
struct BitmapLayout {
    int unitBits = 32; // 8, 16 or 32
    int padBits = 32; // a multiple of unitBits
    bool leastBitFirst = true; // the leftmost pixel of a unit is its least significant bit
    bool leastByteFirst = true; // a unit is stored least significant byte first
};

// A window shape as a 1-bit image: a bit is set for every pixel that is
// part of the window. Unlike a list of rectangles, its size depends only on
// the background's size, however ragged the shape.
struct ShapeBitmap {
    std::vector<std::uint8_t> bits;
    std::size_t bytesPerRow = 0;
};

// `pixels` holds `height` rows of `width` 32-bit words laid out 0x??RRGGBB
// (the alpha byte is ignored), `stride` words from one row to the next. A
// pixel is left out when its colour equals `key` exactly; a key that is no
// pixel colour (kNoColor) leaves out nothing. Padding bits are 0.
ShapeBitmap BuildShapeBitmap(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride, COLORREF key,
    const BitmapLayout& layout);
