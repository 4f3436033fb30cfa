// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/view/ScrollBarLayout.h"

#include <gtest/gtest.h>

namespace {

constexpr PixelSize kView { 400, 300 };

// An empty thumb must not pass as inside its track, so emptiness is rejected before the
// containment test.
bool Inside(const PixelRect& outer, const PixelRect& inner)
{
    return !inner.IsEmpty() && outer.Contains(inner);
}

TEST(ScrollBarLayout, BarsLieAlongTheEdgesOfTheAxesThatScrollAndKeepOutOfEachOther)
{
    // Tracks are 10 pixels thick with 2-pixel margins: the horizontal one spans y 288 to 298 and,
    // alone, x 2 to 398; with both bars it stops at 386, two pixels short of the vertical bar at x
    // 388, which likewise ends at y 286.
    struct Case {
        const char* name;
        PixelSize scaled;
        PixelRect horizontal; // the track; empty when there is no bar
        PixelRect vertical;
    } const cases[] = {
        { "page fits", { 400, 300 }, {}, {} },
        { "wider", { 1600, 300 }, { 2, 288, 396, 10 }, {} },
        { "taller", { 400, 1200 }, {}, { 388, 2, 10, 296 } },
        // Each stops short of the corner that the other bar uses.
        { "both", { 1600, 1200 }, { 2, 288, 384, 10 }, { 388, 2, 10, 284 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CScrollBarLayout bars(c.scaled, kView, {});
        EXPECT_EQ(bars.Track(Axis::Horizontal), c.horizontal);
        EXPECT_EQ(bars.Track(Axis::Vertical), c.vertical);
        // In every case the two tracks never overlap, and a thumb exists exactly when its track
        // does.
        EXPECT_TRUE(bars.Track(Axis::Horizontal).Intersected(bars.Track(Axis::Vertical)).IsEmpty());
        for (Axis axis : kBothAxes) {
            if (bars.Track(axis).IsEmpty())
                EXPECT_TRUE(bars.Thumb(axis).IsEmpty());
            else
                EXPECT_TRUE(Inside(bars.Track(axis), bars.Thumb(axis)));
        }
    }
}

TEST(ScrollBarLayout, AViewTooSmallForABarShowsNone)
{
    // Views of 10, 16 and 0 pixels square get no bars even for a 5000-pixel page, so a press where
    // the horizontal bar would lie finds nothing.
    for (const PixelSize view : { PixelSize { 10, 10 }, PixelSize { 16, 16 }, PixelSize { 0, 0 } }) {
        const CScrollBarLayout bars({ 5000, 5000 }, view, {});
        EXPECT_TRUE(bars.Track(Axis::Horizontal).IsEmpty()) << view.width;
        EXPECT_TRUE(bars.Track(Axis::Vertical).IsEmpty()) << view.width;
        EXPECT_EQ(bars.PartAt({ view.width / 2, view.height - 3 }), ScrollBarPart::None);
    }
}

TEST(ScrollBarLayout, APressFindsThePartUnderIt)
{
    // A page four times the view both ways: thumbs a quarter of their track.
    const PixelSize scaled { 1600, 1200 };
    const PixelPoint start { 0, 0 };
    // The largest scroll is the scaled page minus the view: 1600 − 400 and 1200 − 300.
    const PixelPoint end { 1200, 900 };
    // At no scroll the horizontal thumb is a quarter of the 384-pixel track, x 2 to 98, so x 200
    // lies after it; at the end it sits at 290 to 386. The vertical bar begins at x 388, the
    // horizontal one ends at y 298, and the corner between them belongs to neither.
    struct Case {
        const char* name;
        PixelPoint scroll;
        PixelPoint at;
        ScrollBarPart part;
    } const cases[] = {
        { "page", start, { 200, 150 }, ScrollBarPart::None },
        { "horizontal thumb", start, { 3, 290 }, ScrollBarPart::HorizontalThumb },
        { "right of it", start, { 200, 290 }, ScrollBarPart::HorizontalTrackAfter },
        { "left of it", end, { 3, 290 }, ScrollBarPart::HorizontalTrackBefore },
        { "horizontal thumb at end", end, { 380, 297 }, ScrollBarPart::HorizontalThumb },
        { "below the horizontal bar", start, { 3, 298 }, ScrollBarPart::None },
        { "vertical thumb", start, { 393, 3 }, ScrollBarPart::VerticalThumb },
        { "below it", start, { 393, 200 }, ScrollBarPart::VerticalTrackAfter },
        { "above it", end, { 393, 3 }, ScrollBarPart::VerticalTrackBefore },
        { "corner between the bars", start, { 393, 292 }, ScrollBarPart::None },
        { "left of the vertical bar", start, { 387, 3 }, ScrollBarPart::None },
    };
    for (const Case& c : cases) {
        const CScrollBarLayout bars(scaled, kView, c.scroll);
        EXPECT_EQ(bars.PartAt(c.at), c.part) << c.name;
    }
}

TEST(ScrollBarLayout, PartsBelongToTheirAxis)
{
    EXPECT_EQ(AxisOf(ScrollBarPart::HorizontalTrackBefore), Axis::Horizontal);
    EXPECT_EQ(AxisOf(ScrollBarPart::HorizontalThumb), Axis::Horizontal);
    EXPECT_EQ(AxisOf(ScrollBarPart::HorizontalTrackAfter), Axis::Horizontal);
    EXPECT_EQ(AxisOf(ScrollBarPart::VerticalTrackBefore), Axis::Vertical);
    EXPECT_EQ(AxisOf(ScrollBarPart::VerticalThumb), Axis::Vertical);
    EXPECT_EQ(AxisOf(ScrollBarPart::VerticalTrackAfter), Axis::Vertical);
    EXPECT_TRUE(IsBeforeThumb(ScrollBarPart::VerticalTrackBefore));
    EXPECT_FALSE(IsBeforeThumb(ScrollBarPart::HorizontalTrackAfter));
}

TEST(ScrollBarLayout, TheThumbFollowsTheScrollAndDraggingItBackGivesTheScroll)
{
    const PixelSize scaled { 1600, 1200 };
    for (Axis axis : kBothAxes) {
        const int range = Along(axis, scaled) - Along(axis, kView);
        // Starting below any real start lets the first thumb position, 0, pass the check that the
        // thumb never moves back as the scroll grows.
        int previous = -1;
        for (const int scroll : { 0, 1, range / 3, range / 2, range - 1, range }) {
            SCOPED_TRACE(scroll);
            const CScrollBarLayout bars(scaled, kView, MovedAlong(axis, {}, scroll));
            const PixelRect track = bars.Track(axis);
            const PixelRect thumb = bars.Thumb(axis);
            const int start = StartAlong(axis, thumb) - StartAlong(axis, track);
            EXPECT_GE(start, previous);
            previous = start;
            // One pixel of thumb is worth range / travel pixels of page.
            const int travel = LengthAlong(axis, track) - LengthAlong(axis, thumb);
            // Horizontally the thumb travels 384 − 96 = 288 pixels over a range of 1200, so the
            // round trip may miss by up to 1200 / 288 + 1 = 5.
            EXPECT_NEAR(bars.ScrollForThumb(axis, start), scroll, range / travel + 1);
        }
        const CScrollBarLayout bars(scaled, kView, {});
        // Thumb positions before the track or past its travel clamp to no scroll and to the whole
        // range.
        EXPECT_EQ(bars.ScrollForThumb(axis, -50), 0);
        EXPECT_EQ(bars.ScrollForThumb(axis, 5000), range);
        const CScrollBarLayout atEnd(scaled, kView, MovedAlong(axis, {}, range));
        const PixelRect track = atEnd.Track(axis);
        const PixelRect thumb = atEnd.Thumb(axis);
        // At full scroll the thumb's far end meets the track's far end exactly, leaving no
        // rounding gap.
        EXPECT_EQ(
            StartAlong(axis, thumb) + LengthAlong(axis, thumb), StartAlong(axis, track) + LengthAlong(axis, track));
    }
}

} // namespace
