// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"

#include <string>

// The arithmetic of a skinned list apart from its drawing: row numbers,
// column widths, where the scroll bar goes and how wide the font is drawn.

// The width of the column of row numbers.
inline constexpr int kNumberColumnWidth = 35;
// What the text column leaves free of the list's width, besides the bar's.
inline constexpr int kTextColumnMargin = 40;

// The number of row `row` (counted from 0) as its first column shows it:
// the number right-aligned in three characters, then a full stop. Three
// is the least width: row 1000 shows all four digits.
std::string RowNumberText(int row);

// The width of the text column of a list whose client area is
// `listWidth` wide beside a bar `barWidth` wide; never negative.
int TextColumnWidth(int listWidth, int barWidth);

// A list and its scroll bar: the list narrowed by the bar's width, the bar
// directly to its right, as high as the list.
struct ListPlacement {
    PixelRect list;
    PixelRect bar;
    friend bool operator==(const ListPlacement&, const ListPlacement&) = default;
};
// A bar wider than the list takes only the list's width.
ListPlacement PlaceScrollBar(const PixelRect& list, int barWidth);

// The horizontal stretch, in per cent, that draws a font whose average
// character is `naturalWidth` pixels wide with characters `wantedWidth`
// wide; 100 when either is unknown. Held to what a font can be stretched.
int FontStretch(int wantedWidth, int naturalWidth);

// The pixel size of a font whose characters are `cellHeight` pixels high
// from the top of the highest to the bottom of the lowest, when at pixel
// size `cellHeight` they are `heightAtCell` high; `cellHeight` when that is
// unknown. Never below 1.
int FontPixelsForCellHeight(int cellHeight, int heightAtCell);
