// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/save/SaveSize.h"

#include <algorithm>
#include <cmath>

namespace SaveSize {
namespace {

// Scales `side` by numerator/denominator in double precision, rounds to the nearest integer and
// clamps to 1..2^30, so a very thin page never yields a zero side.
int Proportional(int side, int numerator, int denominator)
{
    const double value = std::round(static_cast<double>(side) * numerator / denominator);
    return static_cast<int>(std::clamp(value, 1.0, static_cast<double>(1 << 30)));
}

} // namespace

PixelSize OutputSize(PixelSize page, int a, int b)
{
    if (page.IsEmpty())
        return {};
    if (a > 0 && b > 0)
        return { a, b };
    // Only the width is given, so the height follows the page's aspect: a=800 on a 1000x500 page
    // gives round(800*500/1000) = 400.
    if (a > 0)
        return { a, Proportional(a, page.height, page.width) };
    if (b > 0)
        return { Proportional(b, page.width, page.height), b };
    return page;
}

PixelSize FitWithin(PixelSize size, int maxSide)
{
    if (size.IsEmpty() || (size.width <= maxSide && size.height <= maxSide))
        return size;
    // The longer side becomes maxSide, and a square takes this branch: 4000x3000 within 1000 gives
    // 1000x750.
    if (size.width >= size.height)
        return { maxSide, Proportional(maxSide, size.height, size.width) };
    return { Proportional(maxSide, size.width, size.height), maxSide };
}

} // namespace SaveSize
