// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// One pixel as the row decoders hand them on: 0xAARRGGBB, each colour
// multiplied by alpha and rounded to the nearest level, as Qt's
// premultiplied formats hold them. The channels come straight, 0..255.
constexpr uint32_t PremultipliedPixel(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha)
{
    if (alpha != 255) {
        red = (red * alpha + 127) / 255;
        green = (green * alpha + 127) / 255;
        blue = (blue * alpha + 127) / 255;
    }
    return alpha << 24 | red << 16 | green << 8 | blue;
}
