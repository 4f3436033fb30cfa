// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifier/DialogUnits.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogUnits, EdgesAreConvertedOneByOneAndRoundedHalfAway)
{
    // A rectangle in dialog units, the base units to convert it with, and the pixel rectangle
    // expected.
    struct Case {
        PixelRect units;
        PixelSize base;
        PixelRect pixels;
    };
    // Each edge is mapped on its own. For { -3, -3, 2, 2 } with { 6, 13 }, the right edge -1 gives
    // -1.5, which rounds away from zero to -2. The top edge -3 gives -4.875, which becomes -5.
    const Case cases[] = {
        // The panel's placeholder: 61 * 6 / 4 = 91.5 and 119 * 6 / 4 =
        // 178.5 round up, 86 * 13 / 8 = 139.75 to 140.
        { kPanelPlaceholder, kNotifierBaseUnits, PixelRect::FromEdges(92, 78, 179, 140) },
        { kNotifierTemplate, kNotifierBaseUnits, { 0, 0, 300, 268 } },
        { { 1, 1, 1, 1 }, { 4, 8 }, { 1, 1, 1, 1 } },
        { { -3, -3, 2, 2 }, { 6, 13 }, PixelRect::FromEdges(-5, -5, -2, -2) },
    };
    // The unit origin is streamed so that a failing row can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(MapDialogRect(c.units, c.base), c.pixels) << c.units.x << "," << c.units.y;
}

} // namespace
