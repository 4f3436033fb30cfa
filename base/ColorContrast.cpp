// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ColorContrast.h"

#include <algorithm>
#include <cmath>

double Luminance(COLORREF color)
{
    // Undoes the sRGB curve: bytes up to 10 are linear, higher ones follow the 2.4 power, so 128
    // gives about 0.216.
    const auto linear = [](std::uint32_t byte) {
        const double v = byte / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(RedOf(color)) + 0.7152 * linear(GreenOf(color)) + 0.0722 * linear(BlueOf(color));
}

double ContrastRatio(double luminanceA, double luminanceB)
{
    // The 0.05 offset keeps black finite: white against black is 1.05 / 0.05 = 21, in either
    // argument order.
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

bool IsHighContrast(COLORREF background, COLORREF text)
{
    return ContrastRatio(Luminance(background), Luminance(text)) >= 20.0;
}
