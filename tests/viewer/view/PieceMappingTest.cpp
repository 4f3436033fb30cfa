// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/view/PieceMapping.h"

#include <gtest/gtest.h>

namespace {

TEST(PieceMapping, TheViewMapsOntoThePartOfThePieceItShows)
{
    using PieceMapping::FractionalRect;
    // The page's rectangle is in view pixels, the piece is part of the rendered page, and the
    // source is counted in rendered pixels from the piece's corner: in the large-page case the
    // view shows page x 1000 to 1400, which the piece starting at 800 holds at 200 to 600.
    struct Case {
        const char* name;
        PixelRect page; // in the view
        PixelSize rendered;
        PixelRect piece; // held of the rendered page
        PixelRect target;
        FractionalRect source;
    } const cases[] = {
        { "small page centred at 100 %", { 100, 50, 200, 100 }, { 200, 100 }, { 0, 0, 200, 100 }, { 100, 50, 200, 100 },
            { 0, 0, 200, 100 } },
        // Raster pages are rendered at most at their own size and stretched.
        { "page at 200 %, scrolled", { -300, -100, 800, 600 }, { 400, 300 }, { 0, 0, 400, 300 }, { 0, 0, 400, 300 },
            { 150, 50, 200, 150 } },
        { "half pixels at 300 %", { -1, 0, 600, 300 }, { 200, 100 }, { 0, 0, 200, 100 }, { 0, 0, 400, 300 },
            { 1.0 / 3, 0, 400.0 / 3, 100 } },
        // A large page is held only around the part in view.
        { "piece of a large page", { -1000, -500, 4000, 3000 }, { 4000, 3000 }, { 800, 400, 800, 600 },
            { 0, 0, 400, 300 }, { 200, 100, 400, 300 } },
        { "scrolled at 100 %", { -50, 0, 500, 300 }, { 500, 300 }, { 0, 0, 500, 300 }, { 0, 0, 400, 300 },
            { 50, 0, 400, 300 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses a 400 x 300 view, and the target is the page clipped to it; at 300 %
        // page x -1 to 399 becomes source x 1/3 to 401/3 of the 200-wide rendering.
        const auto drawing = PieceMapping::Map(c.page, { 400, 300 }, c.rendered, c.piece);
        ASSERT_TRUE(drawing);
        EXPECT_EQ(drawing->target, c.target);
        EXPECT_DOUBLE_EQ(drawing->source.x, c.source.x);
        EXPECT_DOUBLE_EQ(drawing->source.y, c.source.y);
        EXPECT_DOUBLE_EQ(drawing->source.width, c.source.width);
        EXPECT_DOUBLE_EQ(drawing->source.height, c.source.height);
    }
}

TEST(PieceMapping, APageOutsideTheViewDrawsNothing)
{
    // A page that only touches the view's edge, starting at x 400 or ending at 0, counts as
    // outside, as does a view with no area.
    EXPECT_FALSE(PieceMapping::Map({ 400, 0, 100, 100 }, { 400, 300 }, { 100, 100 }, { 0, 0, 100, 100 }));
    EXPECT_FALSE(PieceMapping::Map({ -100, 0, 100, 100 }, { 400, 300 }, { 100, 100 }, { 0, 0, 100, 100 }));
    EXPECT_FALSE(PieceMapping::Map({ 0, 0, 100, 100 }, { 0, 0 }, { 100, 100 }, { 0, 0, 100, 100 }));
}

} // namespace
