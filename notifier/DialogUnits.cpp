// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifier/DialogUnits.h"

#include <cstdint>

namespace {

// value * numerator / denominator, rounded to the nearest integer with
// halves away from zero, as the window system's own conversion does.
int Scaled(int value, int numerator, int denominator)
{
    const std::int64_t product = std::int64_t { value } * numerator;
    const std::int64_t half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : -((-product + half) / denominator));
}

} // namespace

PixelRect MapDialogRect(const PixelRect& rect, PixelSize baseUnits)
{
    const int left = Scaled(rect.x, baseUnits.width, 4);
    const int right = Scaled(rect.Right(), baseUnits.width, 4);
    const int top = Scaled(rect.y, baseUnits.height, 8);
    const int bottom = Scaled(rect.Bottom(), baseUnits.height, 8);
    return PixelRect::FromEdges(left, top, right, bottom);
}
