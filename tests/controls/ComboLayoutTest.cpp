// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ComboLayout.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(ComboLayout, ButtonFrameIsAQuarterOfTheStrip)
{
    // The frame is a quarter of the strip's width, rounded down, at the strip's full height. So 88
    // and 90 both give 22, and 3 gives 0.
    EXPECT_EQ(ButtonFrameSize({ 88, 22 }), (PixelSize { 22, 22 }));
    EXPECT_EQ(ButtonFrameSize({ 90, 22 }), (PixelSize { 22, 22 })) << "the rest is dropped";
    EXPECT_EQ(ButtonFrameSize({ 3, 22 }), (PixelSize { 0, 22 }));
    EXPECT_EQ(ButtonFrameSize({}), (PixelSize {})) << "no strip";
}

TEST(ComboLayout, PartsOfTheSkinRectangle)
{
    const struct {
        const char* name;
        int x1, y1, x2, y2;
        PixelSize button;
        ComboLayout layout;
    } cases[] = {
        { "closed box and room for its list", 685, 195, 815, 331, { 22, 22 },
            { { 685, 195, 108, 22 }, { 793, 194, 22, 24 }, { 685, 219, 129, 112 }, { 685, 195, 130, 136 } } },
        { "list of 49 pixels reaches 50 below the rectangle", 0, 0, 100, 73, { 20, 22 },
            { { 0, 0, 80, 22 }, { 80, -1, 20, 24 }, { 0, 24, 99, 50 }, { 0, 0, 100, 74 } } },
        { "list of exactly 50 pixels keeps the rectangle", 0, 0, 100, 74, { 20, 22 },
            { { 0, 0, 80, 22 }, { 80, -1, 20, 24 }, { 0, 24, 99, 50 }, { 0, 0, 100, 74 } } },
        { "rectangle only as high as the button", 0, 0, 100, 22, { 20, 22 },
            { { 0, 0, 80, 22 }, { 80, -1, 20, 24 }, { 0, 24, 99, 50 }, { 0, 0, 100, 74 } } },
        { "no button bitmap: no edit height, no button width", 10, 10, 110, 110, {},
            { { 10, 10, 100, 0 }, { 110, 9, 0, 2 }, { 10, 12, 99, 98 }, { 10, 10, 100, 100 } } },
        { "rectangle narrower than its button", 10, 10, 20, 100, { 22, 22 },
            { { 10, 10, 0, 22 }, { -2, 9, 22, 24 }, { 10, 34, 9, 66 }, { 10, 10, 10, 90 } } },
        { "rectangle given backwards", 100, 100, 10, 10, { 22, 22 },
            { { 100, 100, 0, 22 }, { -12, 99, 22, 24 }, { 100, 124, 0, 50 }, { 100, 100, 0, 74 } } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayoutParts(c.x1, c.y1, c.x2, c.y2, c.button), c.layout) << c.name;
}

TEST(ComboLayout, EdgesAtTheEndsOfTheIntRangeNeitherOverflowNorGoNegative)
{
    // Only the sizes are checked, not the positions. Each part must keep a non-negative width and
    // height when edges and button sit at INT_MIN or INT_MAX.
    for (const int edge : { INT_MIN, INT_MAX }) {
        const ComboLayout layout = LayoutParts(edge, edge, INT_MAX, INT_MAX, { INT_MAX, INT_MAX });
        for (const PixelRect& part : { layout.m_rcEdit, layout.m_rcButton, layout.m_rcList, layout.m_rcWhole }) {
            EXPECT_GE(part.width, 0);
            EXPECT_GE(part.height, 0);
        }
    }
}

} // namespace
