// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/Jpeg2000Plan.h"

#include <gtest/gtest.h>

namespace {

// ReduceFor gives the largest level count, up to maxReduce, for which the page halved that many
// times, rounded up, is still at least the view on both sides. For example, 4001 x 3001 halved
// once gives 2001 x 1501, which still covers a 2001 x 1501 view, so 1. A 4000-wide page halved
// once gives 2000, which is less than 2001, so 0. For 8000 x 1000 over 1000 x 500, a height of 250
// after two halvings falls below 500, so 1.
TEST(Jpeg2000Plan, DropsLevelsWhileTheImageStaysAtLeastTheView)
{
    struct Case {
        const char* name;
        PixelSize page;
        PixelSize view;
        int maxReduce;
        int reduce;
    } const cases[] = {
        { "view as large as the page", { 4000, 3000 }, { 4000, 3000 }, 5, 0 },
        { "half", { 4000, 3000 }, { 2000, 1500 }, 5, 1 },
        { "just over a half", { 4000, 3000 }, { 2001, 1500 }, 5, 0 },
        { "odd sides round up", { 4001, 3001 }, { 2001, 1501 }, 5, 1 },
        { "limited by the levels held", { 60000, 60000 }, { 1000, 1000 }, 5, 5 },
        { "no levels held", { 60000, 60000 }, { 10, 10 }, 0, 0 },
        { "the tighter side decides", { 8000, 1000 }, { 1000, 500 }, 5, 1 },
    };
    for (const Case& c : cases) {
        const int reduce = Jpeg2000Plan::ReduceFor(c.page, c.view, c.maxReduce);
        EXPECT_EQ(reduce, c.reduce) << c.name;
        const PixelSize reduced = Jpeg2000Plan::Reduced(c.page, reduce);
        // The reduced page must cover the view, or the whole page when the view is larger.
        EXPECT_GE(reduced.width, std::min(c.view.width, c.page.width)) << c.name;
        EXPECT_GE(reduced.height, std::min(c.view.height, c.page.height)) << c.name;
    }
    // Reduced rounds up: 60000 / 32 = 1875 exactly, and 4001 / 32 = 125.03 becomes 126.
    EXPECT_EQ(Jpeg2000Plan::Reduced({ 60000, 4001 }, 5), (PixelSize { 1875, 126 }));
}

// SourceArea first clips the view rectangle to the view, then scales it by page / view and rounds
// outwards. At 1000 / 300 the clip {1, 1, 1, 1} spans 3.33 to 6.67 on the page, which becomes 3 to
// 7: x 3 and width 4. A clip wholly outside the view gives an empty rect.
TEST(Jpeg2000Plan, TheAreaOfAClipCoversItOnThePage)
{
    struct Case {
        const char* name;
        PixelSize page;
        PixelSize view;
        PixelRect clip;
        PixelRect area;
    } const cases[] = {
        { "the whole view", { 1000, 800 }, { 500, 400 }, { 0, 0, 500, 400 }, { 0, 0, 1000, 800 } },
        { "a part at 100 %", { 1000, 800 }, { 1000, 800 }, { 100, 50, 300, 200 }, { 100, 50, 300, 200 } },
        { "a part at 50 %", { 1000, 800 }, { 500, 400 }, { 10, 20, 30, 40 }, { 20, 40, 60, 80 } },
        { "rounded outwards", { 1000, 1000 }, { 300, 300 }, { 1, 1, 1, 1 }, { 3, 3, 4, 4 } },
        { "clipped to the view", { 1000, 800 }, { 500, 400 }, { 400, 300, 500, 500 }, { 800, 600, 200, 200 } },
        { "outside the view", { 1000, 800 }, { 500, 400 }, { 600, 500, 10, 10 }, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Jpeg2000Plan::SourceArea(c.page, c.view, c.clip), c.area) << c.name;
}

// The memory estimate must stay small for an ordinary image, yet exceed 1 GiB when the same small
// decode comes from a huge page with tiny code-blocks or many tiles.
TEST(Jpeg2000Plan, MemoryGrowsWithTilesBlocksAndDecodedPixels)
{
    const Jpeg2000Plan::Codestream small { { 640, 480 }, { 640, 480 }, 1, 3, 8, 5, 4096 };
    // A small image costs a few bytes a pixel and no more.
    EXPECT_LT(Jpeg2000Plan::DecodeBytes(small, { 640, 480 }), int64_t { 20 } << 20);
    // The same 1875-pixel decode of a 60000-pixel page: the bookkeeping of
    // its tiles and code-blocks decides.
    const PixelSize decoded { 1875, 1875 };
    // A single 60000 x 60000 tile decoded at 1875 x 1875 stays under 1 GiB.
    const Jpeg2000Plan::Codestream oneTile { { 60000, 60000 }, { 60000, 60000 }, 1, 1, 8, 5, 4096 };
    Jpeg2000Plan::Codestream smallBlocks = oneTile;
    // Code-blocks of 16 pixels in area multiply the per-block bookkeeping beyond 1 GiB.
    smallBlocks.codeBlockArea = 16;
    Jpeg2000Plan::Codestream manyTiles = oneTile;
    // Tiles of 240 give 250 x 250 = 62500 tiles; with 4 components the per-tile cost passes 1 GiB.
    manyTiles.tile = { 240, 240 };
    manyTiles.tiles = 62500;
    manyTiles.components = 4;
    EXPECT_LT(Jpeg2000Plan::DecodeBytes(oneTile, decoded), int64_t { 1 } << 30);
    EXPECT_GT(Jpeg2000Plan::DecodeBytes(smallBlocks, decoded), int64_t { 1 } << 30);
    EXPECT_GT(Jpeg2000Plan::DecodeBytes(manyTiles, decoded), int64_t { 1 } << 30);
}

} // namespace
