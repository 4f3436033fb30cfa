/*
 * Plans a JPEG 2000 decode for one view with pure functions: the levels to drop, the size left
 * after dropping them, the page pixels a clip needs and an estimate of the decode's memory.
 */
#include "viewer/Jpeg2000Plan.h"

#include <algorithm>

namespace Jpeg2000Plan {
namespace {

int CeilShift(int value, int shift)
{
    // Rounds up, and works in 64 bits so the added bias cannot overflow: 5 shifted by 1 gives 3.
    return static_cast<int>((int64_t{value} + (int64_t{1} << shift) - 1) >> shift);
}

} // namespace

int ReduceFor(PixelSize page, PixelSize view, int maxReduce)
{
    int reduce = 0;
    while (reduce < std::min(maxReduce, 30)) {
        const PixelSize next = Reduced(page, reduce + 1);
        // Page 1000x800 and view 300x300: level 1 gives 500x400 and level 2 gives 250x200, which
        // is below the view, so 1 is returned.
        if (next.width < view.width || next.height < view.height)
            break;
        ++reduce;
    }
    return reduce;
}

PixelSize Reduced(PixelSize page, int reduce)
{
    return {CeilShift(page.width, reduce), CeilShift(page.height, reduce)};
}

PixelRect SourceArea(PixelSize page, PixelSize view, PixelRect clip)
{
    if (page.IsEmpty() || view.IsEmpty())
        return {};
    const PixelRect bounded = clip.Intersected({0, 0, view.width, view.height});
    if (bounded.IsEmpty())
        return {};
    const auto down = [](int position, int pageSide, int viewSide) {
        return static_cast<int>(int64_t{position} * pageSide / viewSide);
    };
    const auto up = [](int position, int pageSide, int viewSide) {
        return static_cast<int>((int64_t{position} * pageSide + viewSide - 1) / viewSide);
    };
    const int left = down(bounded.x, page.width, view.width);
    const int top = down(bounded.y, page.height, view.height);
    // Start edges round down and end edges round up, so a page pixel that is only partly covered
    // is still decoded; the clamp keeps the end within the page.
    const int right = std::min(up(bounded.Right(), page.width, view.width), page.width);
    const int bottom = std::min(up(bounded.Bottom(), page.height, view.height), page.height);
    return {left, top, right - left, bottom - top};
}

int64_t DecodeBytes(int64_t pixels, int components)
{
    return pixels * (int64_t{components} * 4 * 2 + 4);
}

} // namespace Jpeg2000Plan
