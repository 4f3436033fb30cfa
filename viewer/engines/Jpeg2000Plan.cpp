// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/Jpeg2000Plan.h"

#include <algorithm>

namespace Jpeg2000Plan {
namespace {

// Divides by 2^shift, rounding up: 1001 with shift 1 gives 501. The int64 sum cannot overflow for
// values near INT_MAX.
int CeilShift(int value, int shift)
{
    return static_cast<int>((int64_t { value } + (int64_t { 1 } << shift) - 1) >> shift);
}

} // namespace

// Drops a level only while the next one is still at least the view on both sides. For a page of
// 8000 × 6000, a view of 1000 × 700 and maxReduce 5: level 3 is 1000 × 750 and is kept, level 4 is
// 500 × 375 and is too small, so the result is 3. The cap of 30 keeps the shift inside an int.
int ReduceFor(PixelSize page, PixelSize view, int maxReduce)
{
    int reduce = 0;
    while (reduce < std::min(maxReduce, 30)) {
        const PixelSize next = Reduced(page, reduce + 1);
        if (next.width < view.width || next.height < view.height)
            break;
        ++reduce;
    }
    return reduce;
}

PixelSize Reduced(PixelSize page, int reduce)
{
    return { CeilShift(page.width, reduce), CeilShift(page.height, reduce) };
}

// For a page 1000 wide, a view 300 wide and a clip at x = 101 of width 50: left = 101000 / 300 =
// 336 rounded down, and right = (151000 + 299) / 300 = 504 rounded up, so the area reaches
// outwards.
PixelRect SourceArea(PixelSize page, PixelSize view, PixelRect clip)
{
    if (page.IsEmpty() || view.IsEmpty())
        return {};
    const PixelRect bounded = clip.Intersected({ 0, 0, view.width, view.height });
    if (bounded.IsEmpty())
        return {};
    const auto down = [](int position, int pageSide, int viewSide) {
        return static_cast<int>(int64_t { position } * pageSide / viewSide);
    };
    const auto up = [](int position, int pageSide, int viewSide) {
        return static_cast<int>((int64_t { position } * pageSide + viewSide - 1) / viewSide);
    };
    const int left = down(bounded.x, page.width, view.width);
    const int top = down(bounded.y, page.height, view.height);
    const int right = std::min(up(bounded.Right(), page.width, view.width), page.width);
    const int bottom = std::min(up(bounded.Bottom(), page.height, view.height), page.height);
    return { left, top, right - left, bottom - top };
}

// A tile of 1024 × 1024 with 64 × 64 code-blocks holds 256 blocks, or 341 with the lower levels
// added, for each component. Planes cost 4 bytes for the tile and 4 for the image per component
// for each decoded pixel, plus 4 for the QImage.
int64_t DecodeBytes(const Codestream& codestream, PixelSize decoded)
{
    // Measured on libopenjp2 2.5 with headers that claim 60000 x 60000
    // pixels (in one tile, and in 62500 tiles), with some margin.
    constexpr int64_t kBytesPerTile = 9 * 1024;
    constexpr int64_t kBytesPerTileComponent = 1536;
    constexpr int64_t kBytesPerCodeBlock = 400;
    const int64_t components = codestream.components;
    const int64_t tiles = codestream.tiles * (kBytesPerTile + kBytesPerTileComponent * components);
    // The blocks of all levels together: a third more than the full level's.
    const int64_t blocks = codestream.tile.Area() / std::max(codestream.codeBlockArea, 1) * 4 / 3 * components;
    const int64_t planes = decoded.Area() * (components * 4 * 2 + 4);
    return tiles + blocks * kBytesPerCodeBlock + planes;
}

} // namespace Jpeg2000Plan
