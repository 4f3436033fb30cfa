// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/PixelGeometry.h"

#include <algorithm>

PixelRect PixelRect::Intersected(const PixelRect& other) const
{
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int right = std::min(Right(), other.Right());
    const int bottom = std::min(Bottom(), other.Bottom());
    // Rectangles that only touch or miss give an empty rectangle at the origin: {0,0,10,10} with
    // {10,0,5,5} has right 10 equal to left 10.
    if (right <= left || bottom <= top)
        return {};
    return { left, top, right - left, bottom - top };
}
