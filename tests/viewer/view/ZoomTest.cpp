// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/view/ViewMode.h"
#include "viewer/view/ZoomLadder.h"
#include "viewer/view/ZoomState.h"

#include <gtest/gtest.h>

namespace {

struct StepCase {
    const char* name;
    double from;
    double in;
    double out;
};

// Between steps, on a step, within rounding of a step, and at both ends.
const StepCase kSteps[] = {
    { "below the smallest", 0.05, 0.10, 0.05 },
    { "smallest", 0.10, 0.25, 0.10 },
    { "a fit between steps", 0.42, 0.50, 1.0 / 3.0 },
    { "a third", 1.0 / 3.0, 0.50, 0.25 },
    { "a fit within rounding of 50 %", 0.5000000001, 0.75, 1.0 / 3.0 },
    { "100 %", 1.0, 1.5, 0.75 },
    { "200 %", 2.0, 3.0, 1.5 },
    { "largest", 8.0, 8.0, 4.0 },
};

// The ends return themselves rather than wrapping or failing: 8.0 stepped in stays 8.0, and 0.05,
// below the smallest step, stays 0.05 when stepped out.
TEST(ZoomLadder, StepsInAndOutFromAnyZoomAndStopsAtTheEnds)
{
    for (const StepCase& c : kSteps) {
        EXPECT_DOUBLE_EQ(ZoomLadder::StepIn(c.from), c.in) << c.name;
        EXPECT_DOUBLE_EQ(ZoomLadder::StepOut(c.from), c.out) << c.name;
    }
}

// ZoomOfViewMode yields a value only for modes 1 to 7; every other mode yields nothing, so callers
// must test the result before dereferencing it.
TEST(ZoomLadder, ViewModesOneToSevenAreTheDialogsZooms)
{
    const double expected[] = { 0.25, 1.0 / 3.0, 0.50, 0.75, 1.0, 1.5, 2.0 };
    for (int16_t mode = 1; mode <= 7; ++mode)
        EXPECT_DOUBLE_EQ(*ZoomLadder::ZoomOfViewMode(mode), expected[mode - 1]) << mode;
    for (int16_t mode : { int16_t { 0 }, int16_t { 8 }, int16_t { 10 }, int16_t { -1 }, int16_t { 32767 } })
        EXPECT_FALSE(ZoomLadder::ZoomOfViewMode(mode)) << mode;
}

// 2000×1000 in 500×500 fits at min(500/2000, 500/1000) = 0.25, but a 100×100 page would fit at 5
// and is held at 1.0. An out-of-range mode returns false and leaves the chosen zoom unchanged.
TEST(ZoomState, FitFollowsPageAndViewUntilAFixedZoomIsChosen)
{
    CZoomState zoom;
    EXPECT_TRUE(zoom.IsFit());
    EXPECT_DOUBLE_EQ(zoom.Zoom({ 2000, 1000 }, { 500, 500 }), 0.25);
    EXPECT_DOUBLE_EQ(zoom.Zoom({ 100, 100 }, { 500, 500 }), 1.0); // small pages at 100 %

    EXPECT_TRUE(zoom.SetViewMode(3));
    EXPECT_DOUBLE_EQ(zoom.Zoom({ 2000, 1000 }, { 500, 500 }), 0.5);
    EXPECT_FALSE(zoom.SetViewMode(9)); // ignored: the zoom stays
    EXPECT_DOUBLE_EQ(zoom.Zoom({ 2000, 1000 }, { 500, 500 }), 0.5);
    EXPECT_TRUE(zoom.SetViewMode(ViewModes::kFit));
    EXPECT_TRUE(zoom.IsFit());
}

// Fitting 3000×1000 into 1000×1000 gives 1/3, so one step in lands on 0.5 and one step out on
// 0.25, the same neighbours the ladder gives for a third.
TEST(ZoomState, ZoomInFromFitStepsFromTheFittedZoom)
{
    CZoomState zoom;
    zoom.ZoomIn({ 3000, 1000 }, { 1000, 1000 }); // fit 1/3
    EXPECT_DOUBLE_EQ(zoom.Zoom({ 3000, 1000 }, { 1000, 1000 }), 0.5);
    CZoomState other;
    other.ZoomOut({ 3000, 1000 }, { 1000, 1000 });
    EXPECT_DOUBLE_EQ(other.Zoom({ 3000, 1000 }, { 1000, 1000 }), 0.25);
}

} // namespace
