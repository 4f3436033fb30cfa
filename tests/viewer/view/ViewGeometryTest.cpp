// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/view/ViewGeometry.h"

#include <gtest/gtest.h>

namespace {

using namespace ViewGeometry;

TEST(ViewGeometry, FitZoomShowsTheWholePageButNeverEnlarges)
{
    struct Case {
        const char* name;
        PixelSize page;
        PixelSize view;
        double zoom;
    } const cases[] = {
        { "wide page", { 4000, 1000 }, { 1000, 1000 }, 0.25 },
        { "tall page", { 1000, 4000 }, { 1000, 1000 }, 0.25 },
        { "height decides", { 1920, 2160 }, { 1920, 1080 }, 0.5 },
        { "smaller page", { 300, 200 }, { 1000, 1000 }, 1.0 },
        { "exact fit", { 1000, 500 }, { 1000, 500 }, 1.0 },
        { "no page", { 0, 0 }, { 1000, 1000 }, 1.0 },
        { "no view", { 100, 100 }, { 0, 0 }, 1.0 },
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FitZoom(c.page, c.view), c.zoom) << c.name;
}

TEST(ViewGeometry, SmallPagesAreCentredAndLargePagesScrollWithinBounds)
{
    const PixelSize view { 800, 600 };
    EXPECT_EQ(PageRectInView({ 200, 100 }, view, { 50, 50 }), (PixelRect { 300, 250, 200, 100 }));
    // Larger than the view: the scroll offset moves it, clamped to the page.
    EXPECT_EQ(PageRectInView({ 2000, 1000 }, view, { 100, 50 }), (PixelRect { -100, -50, 2000, 1000 }));
    EXPECT_EQ(ClampScroll({ 5000, -7 }, { 2000, 1000 }, view), (PixelPoint { 1200, 0 }));
    // Wider only: centred vertically, scrolled horizontally.
    EXPECT_EQ(PageRectInView({ 2000, 200 }, view, { 300, 300 }), (PixelRect { -300, 200, 2000, 200 }));
    EXPECT_EQ(ClampScroll({ 300, 300 }, { 2000, 200 }, view), (PixelPoint { 300, 0 }));
}

TEST(ViewGeometry, VisiblePartIsWhatTheViewShowsOfTheScaledPage)
{
    EXPECT_EQ(VisibleScaledRect({ 2000, 1000 }, { 800, 600 }, { 100, 50 }), (PixelRect { 100, 50, 800, 600 }));
    EXPECT_EQ(VisibleScaledRect({ 200, 100 }, { 800, 600 }, { 0, 0 }), (PixelRect { 0, 0, 200, 100 }));
    EXPECT_EQ(VisibleScaledRect({ 2000, 100 }, { 800, 600 }, { 1500, 0 }), (PixelRect { 1200, 0, 800, 100 }));
}

TEST(ViewGeometry, ZoomingKeepsThePointUnderTheCentre)
{
    // Centre at scaled (500, 400) of 1000x800; doubled it is (1000, 800).
    EXPECT_EQ(
        ScrollKeepingCentre({ 1000, 800 }, { 2000, 1600 }, { 400, 400 }, { 300, 200 }), (PixelPoint { 800, 600 }));
    // From a page smaller than the view the page's centre is kept.
    EXPECT_EQ(ScrollKeepingCentre({ 200, 200 }, { 1000, 1000 }, { 400, 400 }, { 0, 0 }), (PixelPoint { 300, 300 }));
    // Zooming out until the page fits resets to no scroll.
    EXPECT_EQ(ScrollKeepingCentre({ 2000, 2000 }, { 300, 300 }, { 400, 400 }, { 900, 900 }), (PixelPoint { 0, 0 }));
}

// The page point under the pointer stays under it; where the new page
// is smaller than the view it is centred all the same.
TEST(ViewGeometry, ZoomingAtAPointKeepsThePageUnderIt)
{
    struct Case {
        const char* name;
        PixelSize oldScaled, newScaled;
        PixelPoint oldScroll, anchor, expected;
    } const cases[] = {
        // Scaled (300 + 100, 200 + 50) = (400, 250) doubles to (800, 500).
        { "scrolled page doubled", { 1000, 800 }, { 2000, 1600 }, { 300, 200 }, { 100, 50 }, { 700, 450 } },
        // A 200 x 200 page centred in 400 x 400 lies at (100, 100); the
        // pointer is over its (20, 150). Across, the page cannot scroll
        // far enough to keep the point: it starts at the view's edge.
        { "from a fitted page", { 200, 200 }, { 1000, 1000 }, { 0, 0 }, { 120, 250 }, { 0, 500 } },
        // Over the margin left of a centred page: its left edge is kept.
        { "pointer beside the page", { 200, 200 }, { 1000, 1000 }, { 0, 0 }, { 10, 200 }, { 0, 300 } },
        { "zoomed out below the view", { 2000, 2000 }, { 300, 300 }, { 900, 900 }, { 0, 0 }, { 0, 0 } },
        // Zoomed out, the page still covers the view: it ends at its edge.
        { "held at the end", { 1000, 1000 }, { 500, 500 }, { 600, 600 }, { 0, 0 }, { 100, 100 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollKeepingPoint(c.oldScaled, c.newScaled, { 400, 400 }, c.oldScroll, c.anchor), c.expected)
            << c.name;
}

TEST(ViewGeometry, HighZoomRendersOnlyAroundTheVisiblePart)
{
    // A 24 MP raster page at 800 % is rendered at its own size, and of that
    // only the visible part with its margin is fetched.
    const PixelSize page { 6000, 4000 };
    const PixelSize rendered = RenderedSize(page, 8.0, false);
    EXPECT_EQ(rendered, page);
    const PixelSize scaled = ScaledSize(page, 8.0);
    const PixelRect visible = VisibleScaledRect(scaled, { 1920, 1080 }, { 20000, 12000 });
    const PixelRect needed = MapRect(visible, scaled, rendered);
    EXPECT_EQ(needed, (PixelRect { 2500, 1500, 240, 135 }));
    const PixelRect request = RenderRequest(rendered, needed, 16 << 20);
    EXPECT_TRUE(request.Contains(needed));
    EXPECT_LE(request.Size().Area(), 9 * needed.Size().Area());

    // Vector pages are rendered at the zoom; small pages are fetched whole.
    EXPECT_EQ(RenderedSize({ 800, 1100 }, 2.0, true), (PixelSize { 1600, 2200 }));
    EXPECT_EQ(RenderRequest({ 800, 600 }, { 10, 10, 50, 50 }, 16 << 20), (PixelRect { 0, 0, 800, 600 }));
}

TEST(ViewGeometry, MapRectWidensToWholePixelsInsideThePage)
{
    EXPECT_EQ(MapRect({ 3, 3, 5, 5 }, { 100, 100 }, { 10, 10 }), (PixelRect { 0, 0, 1, 1 }));
    EXPECT_EQ(MapRect({ 95, 0, 10, 10 }, { 100, 100 }, { 50, 50 }), (PixelRect { 47, 0, 3, 5 }));
}

} // namespace
