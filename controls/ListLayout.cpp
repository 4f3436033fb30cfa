// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ListLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The stretch factors that fonts accept.
constexpr int kMinStretch = 1;
constexpr int kMaxStretch = 4000;

} // namespace

std::string RowNumberText(int row)
{
    char text[16];
    // The row is widened before adding 1, so the largest int still gets its number; 16 bytes hold
    // any such number with its full stop. Row 0 gives "  1.".
    std::snprintf(text, sizeof text, "%3lld.", static_cast<long long>(row) + 1);
    return text;
}

int TextColumnWidth(int listWidth, int barWidth)
{
    // A list 200 wide beside a bar 16 wide gives 200 - 16 - 40 = 144.
    return std::max(listWidth - barWidth - kTextColumnMargin, 0);
}

ListPlacement PlaceScrollBar(const PixelRect& list, int barWidth)
{
    const int listWidth = std::max(list.width, 0);
    // A negative list width counts as 0, and the bar is held to the list's width, so neither part
    // is negative: a list 10 wide with a bar 15 wide becomes a list 0 wide and a bar 10 wide at
    // the list's left edge.
    const int bar = std::clamp(barWidth, 0, listWidth);
    ListPlacement placed;
    placed.list = { list.x, list.y, listWidth - bar, list.height };
    placed.bar = { list.x + listWidth - bar, list.y, bar, list.height };
    return placed;
}

int FontStretch(int wantedWidth, int naturalWidth)
{
    if (wantedWidth <= 0 || naturalWidth <= 0)
        return 100;
    // Characters 6 pixels wide from a font whose average is 8 give a stretch of 75.
    const long stretch = std::lround(100.0 * wantedWidth / naturalWidth);
    return static_cast<int>(std::clamp<long>(stretch, kMinStretch, kMaxStretch));
}

int FontPixelsForCellHeight(int cellHeight, int heightAtCell)
{
    if (cellHeight <= 0 || heightAtCell <= 0)
        return std::max(cellHeight, 1);
    // This assumes character height grows in proportion to pixel size: if at pixel size 12 the
    // characters span 15 pixels, 12 x 12 / 15 = 9.6, which rounds to 10.
    return std::max(static_cast<int>(std::lround(static_cast<double>(cellHeight) * cellHeight / heightAtCell)), 1);
}
