// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ScrollBarGeometry.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A bar `height` high with 16 x 16 arrows and a 16 x 30 thumb.
ScrollBarGeometry Bar(int height)
{
    ScrollBarGeometry bar;
    // The sizes of the up arrow, the down arrow and the thumb, in that order. The bar's width, 16,
    // comes from these, and its height is set on the next line.
    bar.SetPartSizes({ 16, 16 }, { 16, 16 }, { 16, 30 });
    bar.m_cyBar = height;
    return bar;
}

TEST(ScrollBarGeometry, PartsStandWhereTheirPicturesSayAndHitTestsIncludeOnlyTheTopLeftEdges)
{
    ScrollBarGeometry bar = Bar(200);
    EXPECT_EQ(bar.m_cxBar, 16);
    EXPECT_EQ(bar.m_nThumbTop, 16) << "the thumb rests below the up arrow";
    EXPECT_EQ(bar.UpArrowRect(), (PixelRect { 0, 0, 16, 16 }));
    // The down arrow's top is the bar's height less its own: 200 - 16 = 184.
    EXPECT_EQ(bar.DownArrowRect(), (PixelRect { 0, 184, 16, 16 }));
    EXPECT_EQ(bar.ThumbRect(), (PixelRect { 0, 16, 16, 30 }));
    EXPECT_TRUE(PtInRect(bar.UpArrowRect(), { 0, 0 }));
    EXPECT_TRUE(PtInRect(bar.UpArrowRect(), { 15, 15 }));
    // The right and bottom edges are exclusive: x = 16 falls outside a 16-wide rectangle that
    // starts at 0.
    EXPECT_FALSE(PtInRect(bar.UpArrowRect(), { 16, 5 }));
    EXPECT_FALSE(PtInRect(bar.UpArrowRect(), { 5, 16 }));
    EXPECT_FALSE(PtInRect(bar.UpArrowRect(), { -1, 5 }));
}

TEST(ScrollBarGeometry, ThumbFollowsThePositionTruncatedAndClampedBetweenTheArrows)
{
    const struct {
        const char* name;
        // `top` is the expected m_nThumbTop and `perLine` the expected m_dPixelsPerLine, which is
        // the travel (height less 62, the two arrows and the thumb) over `limit`. In the middle
        // case 50 x 1.38 = 69, so the thumb stands at 16 + 69 = 85. At the end it stands at 16 +
        // 138 = 154, which is 200 - 16 - 30. On bars too short, perLine goes negative, for example
        // (40 - 62) / 10 = -2.2, yet the thumb still stays at 16.
        int height, pos, limit, top;
        double perLine;
    } cases[] = {
        { "start", 200, 0, 100, 16, 1.38 }, // (200 - 62) / 100
        { "middle truncates", 200, 50, 100, 16 + 69, 1.38 },
        { "one line truncates down", 200, 1, 100, 17, 1.38 },
        { "end lies beside the down arrow", 200, 100, 100, 154, 1.38 },
        { "beyond the end is held at the end", 200, 500, 100, 154, 1.38 },
        { "nothing to scroll: no division, thumb at rest", 200, 0, 0, 16, 0.0 },
        { "nothing to scroll with a stray position", 200, 7, 0, 16, 0.0 },
        { "bar too short for its parts: below the up arrow", 40, 3, 10, 16, -2.2 },
        { "bar shorter than its arrows", 10, 5, 10, 16, -5.2 },
        { "bar of no height", 0, 5, 10, 16, -6.2 },
        { "100000 rows", 200, 99990, 99990, 154, 138.0 / 99990 },
    };
    // Every case starts from a new bar, so no thumb position carries over from the case before.
    for (const auto& c : cases) {
        ScrollBarGeometry bar = Bar(c.height);
        bar.UpdateThumb(c.pos, c.limit);
        EXPECT_EQ(bar.m_nThumbTop, c.top) << c.name;
        EXPECT_DOUBLE_EQ(bar.m_dPixelsPerLine, c.perLine) << c.name;
    }
}

TEST(ScrollBarGeometry, DraggingTheThumbScrollsToTheLineUnderItsCentreAndStopsBesideTheArrows)
{
    const struct {
        const char* name;
        int height, y, pos, limit, lines, top;
    } cases[] = {
        { "thumb centre to 15 + 69: line 50", 200, 15 + 69 + 16, 0, 100, 50, 85 },
        { "relative to the position", 200, 15 + 69 + 16, 20, 100, 30, 85 },
        { "no move, no lines", 200, 31, 0, 100, 0, 16 },
        { "dragged past the down arrow: to the end, thumb beside the arrow", 200, 400, 10, 100, 90, 154 },
        { "dragged far past: no overflow", 200, INT_MAX - 10, 0, 100, 100, 154 },
        { "dragged past the up arrow: to the start, thumb beside the arrow", 200, -300, 60, 100, -60, 16 },
        { "dragged far up: no overflow", 200, INT_MIN + 100, 60, 100, -60, 16 },
        { "nothing to scroll", 200, 150, 0, 0, 0, 135 },
        { "no room to travel", 60, 50, 3, 10, 0, 16 },
    };
    for (const auto& c : cases) {
        ScrollBarGeometry bar = Bar(c.height);
        bar.UpdateThumb(c.pos, c.limit);
        // DragLines also moves m_nThumbTop, which the next check reads. With nothing to scroll,
        // the thumb still follows (150 - 15 = 135) while the line count stays 0.
        EXPECT_EQ(bar.DragLines(c.y, c.pos, c.limit), c.lines) << c.name;
        EXPECT_EQ(bar.m_nThumbTop, c.top) << c.name;
    }
}

TEST(ScrollBarGeometry, PressHoverAndReleaseDecideLinesAndPages)
{
    using Scroll = ScrollBarGeometry::Scroll;
    // On the bar laid out for 200: the up arrow covers y 0..15, the down arrow 184..199 and the
    // thumb 16..45 at position 0. The track lies below the thumb, and x = 40 is past the 16-pixel
    // width.
    const PixelPoint up { 5, 5 }, down { 5, 190 }, thumb { 5, 20 }, belowThumb { 5, 120 }, offBar { 40, 120 };
    const struct {
        const char* name;
        PixelPoint press, release;
        bool repeats;
        // Scroll holds lines first, then pages. `repeats` is what Press returns, and it is true
        // only when the press lands on an arrow.
        Scroll scroll;
    } cases[] = {
        { "up arrow", up, up, true, { -1, 0 } },
        { "down arrow", down, down, true, { 1, 0 } },
        { "track below the thumb pages down", belowThumb, belowThumb, false, { 0, 1 } },
        { "thumb scrolls nothing", thumb, thumb, false, {} },
        { "pressed on the thumb, released on the track", thumb, belowThumb, false, {} },
        { "pressed on the track, released on the thumb", belowThumb, thumb, false, {} },
        { "pressed on an arrow, released on the track", down, belowThumb, true, { 0, 1 } },
        { "released off the bar", belowThumb, offBar, false, {} },
    };
    for (const auto& c : cases) {
        ScrollBarGeometry bar = Bar(200);
        bar.UpdateThumb(0, 100);
        EXPECT_EQ(bar.Press(c.press), c.repeats) << c.name;
        EXPECT_EQ(bar.Release(c.release), c.scroll) << c.name;
        // Release clears every pressed flag, whatever was pressed and wherever the pointer was let
        // go.
        EXPECT_FALSE(bar.m_bUpActive || bar.m_bDownActive || bar.m_bThumbActive) << c.name;
    }

    // Above the thumb, which stands lower down, a track click pages up.
    ScrollBarGeometry bar = Bar(200);
    // At the end the thumb stands at 154, so y = 60 lies on the track above it.
    bar.UpdateThumb(100, 100);
    bar.Press({ 5, 60 });
    EXPECT_EQ(bar.Release({ 5, 60 }), (Scroll { 0, -1 }));
}

TEST(ScrollBarGeometry, HeldArrowRepeatsOnlyWhileThePointerStaysOnIt)
{
    ScrollBarGeometry bar = Bar(200);
    bar.UpdateThumb(0, 100);
    bar.Press({ 5, 190 });
    // Each tick scrolls one line while the pointer is on the held down arrow.
    EXPECT_EQ(bar.RepeatTick().lines, 1);
    bar.Hover({ 5, 120 });
    EXPECT_EQ(bar.RepeatTick().lines, 0) << "left the arrow";
    bar.Hover({ 5, 195 });
    EXPECT_EQ(bar.RepeatTick().lines, 1) << "back on it";
    bar.Leave();
    EXPECT_EQ(bar.RepeatTick().lines, 0);

    // On a bar shorter than its arrows both arrows lie under the pointer:
    // their lines cancel out, and nothing divides by zero.
    ScrollBarGeometry tiny = Bar(10);
    // At height 10 the down arrow starts at 10 - 16 = -6, so y = 5 lies inside both arrows.
    tiny.UpdateThumb(0, 5);
    EXPECT_TRUE(tiny.Press({ 5, 5 }));
    EXPECT_EQ(tiny.RepeatTick().lines, 0);
    EXPECT_EQ(tiny.Release({ 5, 5 }), (ScrollBarGeometry::Scroll {}));
}

} // namespace
