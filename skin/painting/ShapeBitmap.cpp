// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/painting/ShapeBitmap.h"

ShapeBitmap BuildShapeBitmap(
    const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride, COLORREF key, const BitmapLayout& layout)
{
    ShapeBitmap shape;
    // The result is an empty shape with bytesPerRow 0.
    if (!pixels || width <= 0 || height <= 0)
        return shape;

    const auto unitBits = static_cast<std::size_t>(layout.unitBits);
    const auto padBits = static_cast<std::size_t>(layout.padBits);
    const std::size_t unitBytes = unitBits / 8;
    // Units are rounded up to whole pads. Example: width 33, padBits 32, unitBits 8 gives (33 +
    // 31) / 32 = 2 pads of 4 units, so 8 units and 8 bytes per row.
    const std::size_t units = (static_cast<std::size_t>(width) + padBits - 1) / padBits * (padBits / unitBits);
    shape.bytesPerRow = units * unitBytes;
    // Zero-filled, so padding bits and cut-out pixels stay 0.
    shape.bits.assign(shape.bytesPerRow * static_cast<std::size_t>(height), 0);

    // A key that is no pixel colour (kNoColor) sets every bit.
    const bool keyIsPixel = IsPixelColor(key);
    const std::uint32_t keyRgb = ToRgbWord(key);
    for (int y = 0; y < height; ++y) {
        // `stride` counts words, so rows may be longer than `width`.
        const std::uint32_t* row = pixels + y * stride;
        std::uint8_t* out = shape.bits.data() + static_cast<std::size_t>(y) * shape.bytesPerRow;
        for (std::size_t unit = 0; unit * unitBits < static_cast<std::size_t>(width); ++unit) {
            // The unit as a number, its pixels in the server's bit order...
            std::uint32_t value = 0;
            const std::size_t first = unit * unitBits;
            for (std::size_t i = 0; i < unitBits && first + i < static_cast<std::size_t>(width); ++i) {
                // The mask drops the alpha byte before comparing with the key.
                if (!keyIsPixel || (row[first + i] & 0xFFFFFFu) != keyRgb)
                    value |= 1u << (layout.leastBitFirst ? i : unitBits - 1 - i);
            }
            // ... stored in its byte order.
            for (std::size_t b = 0; b < unitBytes; ++b) {
                // Example: with 16-bit units and leastByteFirst off, b = 0 shifts by 8, so the
                // high byte is stored first.
                const std::size_t shift = 8 * (layout.leastByteFirst ? b : unitBytes - 1 - b);
                out[unit * unitBytes + b] = static_cast<std::uint8_t>(value >> shift);
            }
        }
    }
    return shape;
}
