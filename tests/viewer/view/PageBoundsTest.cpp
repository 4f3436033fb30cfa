// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/view/PageBounds.h"

#include <gtest/gtest.h>

namespace {

TEST(PageBounds, PagesAreOneToCountAndSplitsLeaveBothPartsAPage)
{
    // Pages count from 1 up to the count, so a count of 0 holds none.
    EXPECT_FALSE(PageBounds::IsPage(0, 5));
    EXPECT_TRUE(PageBounds::IsPage(1, 5));
    EXPECT_TRUE(PageBounds::IsPage(5, 5));
    EXPECT_FALSE(PageBounds::IsPage(6, 5));
    EXPECT_FALSE(PageBounds::IsPage(-1, 5));
    EXPECT_FALSE(PageBounds::IsPage(1, 0));

    // A split after page p needs 1 ≤ p < count so that each part keeps a page, and its firstEnd is
    // then p itself.
    EXPECT_FALSE(PageBounds::PlanSplit(0, 5));
    EXPECT_EQ(PageBounds::PlanSplit(1, 5)->firstEnd, 1);
    EXPECT_EQ(PageBounds::PlanSplit(4, 5)->firstEnd, 4);
    EXPECT_FALSE(PageBounds::PlanSplit(5, 5));
    EXPECT_FALSE(PageBounds::PlanSplit(1, 1));
    EXPECT_FALSE(PageBounds::PlanSplit(-3, 5));
}

} // namespace
