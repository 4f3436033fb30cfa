// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/PixelGeometry.h"
#include "base/QtPixelGeometry.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Each row gives four edges and checks that FromEdges stores width as right minus left and height
// as bottom minus top, so Right() and Bottom() give back the edges passed in, one past the last
// pixel: 10 to 74 gives width 64. A zero or negative size counts as empty.
TEST(PixelRect, FromEdgesKeepsRightAndBottomExclusive)
{
    // Each row holds the edges passed in, the rectangle expected from them and whether it should
    // be empty.
    struct Case {
        const char* name;
        int left, top, right, bottom;
        PixelRect rect;
        bool empty;
    };
    const Case cases[] = {
        { "ordinary", 10, 20, 74, 52, { 10, 20, 64, 32 }, false },
        { "one pixel", 5, 6, 6, 7, { 5, 6, 1, 1 }, false },
        { "no width", 5, 6, 5, 9, { 5, 6, 0, 3 }, true },
        { "edges the wrong way round", 30, 40, 10, 20, { 30, 40, -20, -20 }, true },
        { "negative origin", -4, -3, 2, 1, { -4, -3, 6, 4 }, false },
        { "whole int range from zero", 0, 0, INT_MAX, INT_MAX, { 0, 0, INT_MAX, INT_MAX }, false },
    };
    for (const Case& c : cases) {
        const PixelRect rect = PixelRect::FromEdges(c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(rect, c.rect) << c.name;
        EXPECT_EQ(rect.IsEmpty(), c.empty) << c.name;
        EXPECT_EQ(rect.Right(), c.right) << c.name;
        EXPECT_EQ(rect.Bottom(), c.bottom) << c.name;
    }
}

// When the edges are further apart than an int holds, the size is clamped to INT_MAX or INT_MIN.
// So INT_MIN to INT_MAX gives width INT_MAX, and Right() is then INT_MIN + INT_MAX = -1, not the
// right edge that was passed in.
TEST(PixelRect, EdgesFurtherApartThanAnIntCanCountGiveTheLargestSize)
{
    EXPECT_EQ(PixelRect::FromEdges(INT_MIN, 0, INT_MAX, 1), (PixelRect { INT_MIN, 0, INT_MAX, 1 }));
    EXPECT_EQ(PixelRect::FromEdges(0, INT_MAX, 1, INT_MIN), (PixelRect { 0, INT_MAX, 1, INT_MIN }));
    EXPECT_EQ(PixelRect::FromEdges(INT_MIN, INT_MIN, INT_MAX, INT_MAX).Right(), -1);
    // Edges reversed at both extremes still give an empty rectangle rather than a wrapped positive
    // size.
    EXPECT_TRUE(PixelRect::FromEdges(INT_MAX, INT_MAX, INT_MIN, INT_MIN).IsEmpty());
}

// Intersection is checked in both orders, since it must not depend on which rectangle asks.
TEST(PixelRect, IntersectionAndContainment)
{
    struct Case {
        const char* name;
        PixelRect a, b, common;
        bool aHoldsB;
    };
    // Touching edges share nothing because the right edge is exclusive: the first spans x 0 to 9
    // and the second starts at 10. A rectangle of negative size is empty, its intersection is the
    // default rectangle, and it counts as held.
    const Case cases[] = {
        { "overlap", { 0, 0, 10, 10 }, { 5, 5, 10, 10 }, { 5, 5, 5, 5 }, false },
        { "inside", { 0, 0, 10, 10 }, { 2, 3, 4, 5 }, { 2, 3, 4, 5 }, true },
        { "same", { 1, 2, 3, 4 }, { 1, 2, 3, 4 }, { 1, 2, 3, 4 }, true },
        { "touching edges share nothing", { 0, 0, 10, 10 }, { 10, 0, 5, 10 }, {}, false },
        { "apart", { 0, 0, 4, 4 }, { 20, 20, 4, 4 }, {}, false },
        { "negative size", { 0, 0, 10, 10 }, { 5, 5, -3, -3 }, {}, true },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Intersected(c.b), c.common) << c.name;
        EXPECT_EQ(c.b.Intersected(c.a), c.common) << c.name;
        EXPECT_EQ(c.a.Contains(c.b), c.aHoldsB) << c.name;
    }
}

// Area is 64-bit: INT_MAX squared is about 4.6e18, which overflows an int but fits in int64_t. A
// zero or negative side gives 0.
TEST(PixelSize, AreaOfEmptySizesIsZeroAndLargeAreasDoNotOverflow)
{
    EXPECT_EQ((PixelSize { -5, 10 }).Area(), 0);
    EXPECT_EQ((PixelSize { 10, 0 }).Area(), 0);
    EXPECT_EQ((PixelSize { INT_MAX, INT_MAX }).Area(), int64_t { INT_MAX } * INT_MAX);
    EXPECT_EQ((PixelRect { 3, 4, 7, 9 }).Size(), (PixelSize { 7, 9 }));
}

// Rectangles with zero or positive sizes pass to QRect and back unchanged, field for field.
TEST(QtPixelGeometry, RectanglesRoundTripAndNegativeSizesBecomeEmpty)
{
    using namespace QtPixelGeometry;
    for (const PixelRect& rect :
        { PixelRect { 10, 20, 64, 32 }, PixelRect { -4, -3, 6, 4 }, PixelRect { 7, 8, 0, 0 } }) {
        const QRect converted = ToQRect(rect);
        EXPECT_EQ(converted, QRect(rect.x, rect.y, rect.width, rect.height));
        EXPECT_EQ(ToPixelRect(converted), rect);
    }
    // A skin that writes its edges the wrong way round gets an empty
    // rectangle at its left and top, not a Qt rectangle reaching backwards.
    EXPECT_EQ(ToQRect(PixelRect::FromEdges(30, 40, 10, 20)), QRect(30, 40, 0, 0));
    // Only the negative side is clamped to zero: width 20 is kept while height -20 becomes 0.
    EXPECT_EQ(ToQRect(PixelRect::FromEdges(30, 40, 50, 20)), QRect(30, 40, 20, 0));
    EXPECT_EQ(ToWidgetGeometry(PixelRect { 10, 20, 64, 32 }), QRect(10, 20, 64, 32));
    EXPECT_EQ(ToWidgetGeometry(PixelRect::FromEdges(30, 40, 10, 20)), QRect(30, 40, 0, 0));
    // Far-off and huge rectangles of a broken skin stay where Qt's own
    // arithmetic does not overflow.
    EXPECT_EQ(ToWidgetGeometry(PixelRect::FromEdges(INT_MIN, INT_MIN, INT_MAX, 0)),
        QRect(-kWidgetExtent, -kWidgetExtent, kWidgetExtent, kWidgetExtent));
    // Both the position and the size are clamped to kWidgetExtent, so x plus width never leaves
    // Qt's range.
    EXPECT_EQ(ToWidgetGeometry(PixelRect { INT_MAX, 5, INT_MAX, 6 }), QRect(kWidgetExtent, 5, kWidgetExtent, 6));
    EXPECT_EQ(ToQSize(PixelSize { 5, 7 }), QSize(5, 7));
    EXPECT_EQ(ToPixelSize(QSize(5, 7)), (PixelSize { 5, 7 }));
}

} // namespace
