// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ListLayout.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(ListLayout, RowNumbersAreAtLeastThreeCharactersThenAFullStop)
{
    const struct {
        int row;
        const char* text;
    } cases[] = {
        { 0, "  1." },
        { 9, " 10." },
        { 122, "123." },
        { 999, "1000." },
        { 99999, "100000." },
        { INT_MAX, "2147483648." },
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowNumberText(c.row), c.text) << c.row;
}

TEST(ListLayout, TextColumnLeavesTheBarAndFortyPixelsAndNeverGoesNegative)
{
    // The text column is the list width minus the bar minus 40, floored at 0: 246 - 16 - 40 = 190,
    // while 56 - 16 - 40 gives 0.
    EXPECT_EQ(TextColumnWidth(246, 16), 190);
    EXPECT_EQ(TextColumnWidth(56, 16), 0);
    EXPECT_EQ(TextColumnWidth(10, 16), 0);
    EXPECT_EQ(TextColumnWidth(0, 0), 0);
}

TEST(ListLayout, BarStandsRightOfTheNarrowedList)
{
    const struct {
        const char* name;
        PixelRect list;
        int bar;
        ListPlacement placed;
    } cases[] = {
        { "normal", { 685, 363, 262, 126 }, 16, { { 685, 363, 246, 126 }, { 931, 363, 16, 126 } } },
        { "no bar", { 10, 20, 100, 50 }, 0, { { 10, 20, 100, 50 }, { 110, 20, 0, 50 } } },
        { "bar wider than the list", { 10, 20, 8, 50 }, 16, { { 10, 20, 0, 50 }, { 10, 20, 8, 50 } } },
        { "list of no height", { 10, 20, 100, 0 }, 16, { { 10, 20, 84, 0 }, { 94, 20, 16, 0 } } },
        { "list given backwards", { 10, 20, -30, 50 }, 16, { { 10, 20, 0, 50 }, { 10, 20, 0, 50 } } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceScrollBar(c.list, c.bar), c.placed) << c.name;
}

TEST(ListLayout, FontSizesFollowTheWantedCellHeightAndAverageWidth)
{
    // The result is wanted * wanted / cell, rounded down and at least 1; a cell of 0 keeps the
    // wanted size.
    EXPECT_EQ(FontPixelsForCellHeight(18, 21), 15); // 18 x 18 / 21 = 15.4
    EXPECT_EQ(FontPixelsForCellHeight(18, 18), 18);
    EXPECT_EQ(FontPixelsForCellHeight(18, 0), 18);
    EXPECT_EQ(FontPixelsForCellHeight(18, INT_MAX), 1);
    // Stretch is first * 100 / second percent: 10 over 8 gives 125. A non-positive second gives
    // 100, and results are kept between 1 and 4000.
    EXPECT_EQ(FontStretch(10, 8), 125);
    EXPECT_EQ(FontStretch(10, 0), 100);
    EXPECT_EQ(FontStretch(10, -3), 100);
    EXPECT_EQ(FontStretch(INT_MAX, 1), 4000);
    EXPECT_EQ(FontStretch(1, INT_MAX), 1);
}

} // namespace
