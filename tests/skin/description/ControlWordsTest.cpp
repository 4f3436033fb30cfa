// SPDX-License-Identifier: GPL-3.0-or-later
// The words and the order in which a screen reader and the Tab key meet
// the controls of a skin.

#include "skin/description/ControlTitles.h"
#include "skin/description/ReadingOrder.h"

#include <gtest/gtest.h>

namespace {

TEST(ControlTitle, KnownNamesHaveTheirTitlesOthersAreReadAsWords)
{
    const struct {
        const char* name;
        const char* title;
    } cases[] = {
        { "BUTTON_ZOOM50", "Zoom 50%" },
        { "BUTTON_NEXTFILE", "Next image in the folder" },
        { "BUTTON_SHOW_GRID", "Show grid" },
        { "CHECK_REPEAT", "Repeat" },
        { "OPTION_AUDIOSTREAM1", "Audiostream1" },
        { "SLIDER_VOLUME", "Volume" },
        { "PLAIN", "Plain" },
        { "BUTTON_", "Button " }, // nothing after the kind: the name itself
        { "button_zoom50", "Button zoom50" }, // names are compared as they stand
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ControlTitle(c.name), c.title) << c.name;
}

TEST(ReadingOrder, RowsFromTheTopEachFromTheLeft)
{
    const struct {
        const char* what;
        std::vector<PixelRect> rects;
        std::vector<std::size_t> order;
    } cases[] = {
        { "a grid given in any order",
            { { 50, 40, 20, 20 }, { 10, 40, 20, 20 }, { 50, 10, 20, 20 }, { 10, 10, 20, 20 } }, { 3, 2, 1, 0 } },
        // A button a little higher than the box beside it shares its row.
        { "a line of mixed heights", { { 60, 14, 40, 22 }, { 10, 10, 30, 30 }, { 110, 12, 30, 30 } }, { 1, 0, 2 } },
        // The image beside a column of boxes is read first, then the column.
        { "a tall control beside a column",
            { { 200, 12, 80, 20 }, { 10, 10, 180, 200 }, { 200, 40, 80, 20 }, { 290, 40, 20, 20 } }, { 1, 0, 2, 3 } },
        { "a band above the rest", { { 10, 100, 20, 20 }, { 300, 2, 10, 10 }, { 280, 2, 10, 10 } }, { 2, 1, 0 } },
        { "nothing", {}, {} },
        { "a control without height", { { 10, 10, 20, 0 }, { 5, 5, 5, 5 } }, { 1, 0 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadingOrder(c.rects), c.order) << c.what;
}

} // namespace
