// SPDX-License-Identifier: GPL-3.0-or-later
#include "menuframe/MenuFrameColors.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// `value` of 255 on a scale of `levels` steps and back, to the nearest step.
std::uint32_t NearestLevel(std::uint32_t value, std::uint32_t levels)
{
    const std::uint32_t step = (value * (levels - 1) + 127) / 255;
    return (step * 255 + (levels - 1) / 2) / (levels - 1);
}

} // namespace

COLORREF BlendColors(COLORREF major, COLORREF minor)
{
    const auto mix = [](std::uint32_t a, std::uint32_t b) { return (a * 86 + b * 14 + 50) / 100; };
    return MakeColorRef(
        mix(RedOf(major), RedOf(minor)), mix(GreenOf(major), GreenOf(minor)), mix(BlueOf(major), BlueOf(minor)));
}

COLORREF DarkenColor(COLORREF color, int darkness)
{
    const auto keep = static_cast<std::uint32_t>(255 - std::clamp(darkness, 0, 255));
    const auto scale = [keep](std::uint32_t byte) { return (byte * keep + 127) / 255; };
    return MakeColorRef(scale(RedOf(color)), scale(GreenOf(color)), scale(BlueOf(color)));
}

std::int64_t DisplayColorCount(int depth)
{
    if (depth <= 0)
        return kUnknownColorCount;
    return std::int64_t { 1 } << std::min(depth, 24);
}

COLORREF NearestDisplayColor(COLORREF color, std::int64_t colorCount)
{
    if (colorCount <= 256) {
        return MakeColorRef(
            NearestLevel(RedOf(color), 6), NearestLevel(GreenOf(color), 6), NearestLevel(BlueOf(color), 6));
    }
    const int bits = static_cast<int>(std::bit_width(static_cast<std::uint64_t>(colorCount))) - 1;
    if (bits >= 24)
        return color;
    // Green, to which the eye is most sensitive, gets the odd bit, as on
    // 16-bit displays (5, 6 and 5 bits).
    const int greenBits = (bits + 2) / 3;
    const int otherBits = (bits - greenBits) / 2;
    const std::uint32_t other = 1u << otherBits;
    return MakeColorRef(NearestLevel(RedOf(color), other), NearestLevel(GreenOf(color), 1u << greenBits),
        NearestLevel(BlueOf(color), other));
}

MenuFrameColors FrameColors(const MenuPalette& palette, std::int64_t colorCount)
{
    MenuFrameColors colors;
    colors.light = BlendColors(palette.window, palette.menu);
    colors.edge = DarkenColor(palette.menu, 128);
    colors.side = colorCount > 256 ? BlendColors(palette.menu, palette.window) : palette.buttonFace;
    // A light band that the display shows in the side line's colour would
    // hide the side line: fall back to the two colours the blends lie between.
    if (NearestDisplayColor(colors.light, colorCount) == NearestDisplayColor(colors.side, colorCount)) {
        colors.light = palette.window;
        colors.side = palette.menu;
    }
    return colors;
}
