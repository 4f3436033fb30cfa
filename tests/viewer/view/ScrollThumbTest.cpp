// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/view/ScrollThumb.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace ScrollThumb;

TEST(ScrollThumb, ThumbShowsTheVisibleShareAndMapsBackToTheScroll)
{
    EXPECT_FALSE(IsNeeded(500, 500));
    EXPECT_TRUE(IsNeeded(501, 500));
    EXPECT_EQ(ThumbOf(400, 2000, 500, 0), (Thumb { 0, 100 }));
    EXPECT_EQ(ThumbOf(400, 2000, 500, 1500), (Thumb { 300, 100 }));
    EXPECT_EQ(ThumbOf(400, 2000, 500, 9999), (Thumb { 300, 100 }));
    // A very long page keeps a thumb that can be grabbed.
    EXPECT_EQ(ThumbOf(400, 1000000, 500, 0).length, kMinThumbLength);
    for (int scroll : { 0, 1, 700, 1499, 1500 }) {
        const Thumb thumb = ThumbOf(400, 2000, 500, scroll);
        EXPECT_NEAR(ScrollForThumb(thumb.start, 400, 2000, 500), scroll, 5) << scroll;
    }
    EXPECT_EQ(ScrollForThumb(-50, 400, 2000, 500), 0);
    EXPECT_EQ(ScrollForThumb(5000, 400, 2000, 500), 1500);
}

// Cases where there is nothing to scroll or no room to move the thumb: the
// thumb fills what track there is and every drag scrolls to the start.
TEST(ScrollThumb, NothingToScrollOrNoRoomToMove)
{
    struct Case {
        const char* name;
        int track, content, view, scroll, minLength;
        Thumb thumb;
    };
    const Case cases[] = {
        { "zero range", 300, 500, 500, 40, kMinThumbLength, { 0, 300 } },
        { "content shorter than view", 300, 100, 500, 0, kMinThumbLength, { 0, 300 } },
        { "empty view", 300, 500, 0, 0, kMinThumbLength, { 0, 300 } },
        { "negative view", 300, 500, -10, 0, kMinThumbLength, { 0, 300 } },
        { "no track", 0, 2000, 500, 700, kMinThumbLength, { 0, 0 } },
        { "negative track", -8, 2000, 500, 700, kMinThumbLength, { 0, 0 } },
        { "track shorter than the shortest thumb", 10, 1000000, 500, 999500, kMinThumbLength, { 0, 10 } },
        { "track exactly the shortest thumb", 24, 1000000, 500, 500000, kMinThumbLength, { 0, 24 } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThumbOf(c.track, c.content, c.view, c.scroll, c.minLength), c.thumb) << c.name;
        for (int start : { -5, 0, 3, 5000 })
            EXPECT_EQ(ScrollForThumb(start, c.track, c.content, c.view, c.minLength), 0) << c.name << " " << start;
    }
}

TEST(ScrollThumb, ShortestThumbIsTheCallersChoice)
{
    // A skinned bar with a thumb picture of its own asks for that length.
    EXPECT_EQ(ThumbOf(200, 1000000, 100, 0, 40), (Thumb { 0, 40 }));
    EXPECT_EQ(ThumbOf(200, 1000000, 100, 999900, 40), (Thumb { 160, 40 }));
    EXPECT_EQ(ScrollForThumb(160, 200, 1000000, 100, 40), 999900);
    EXPECT_EQ(ScrollForThumb(80, 200, 1000000, 100, 40), 499950);
    // No shortest length: the share alone decides, down to nothing.
    EXPECT_EQ(ThumbOf(200, 1000000, 100, 0, 0), (Thumb { 0, 0 }));
    // A shortest length beyond the track is cut to the track.
    EXPECT_EQ(ThumbOf(200, 400, 100, 300, 500), (Thumb { 0, 200 }));
}

// Sizes at the ends of int neither overflow nor leave the track.
TEST(ScrollThumb, IntExtremesStayOnTheTrack)
{
    struct Case {
        const char* name;
        int track, content, view, scroll;
        Thumb thumb;
    };
    const Case cases[] = {
        { "longest content, top", 1000, INT_MAX, 1, 0, { 0, kMinThumbLength } },
        { "longest content, end", 1000, INT_MAX, 1, INT_MAX, { 1000 - kMinThumbLength, kMinThumbLength } },
        { "scroll below zero", 1000, INT_MAX, 1, INT_MIN, { 0, kMinThumbLength } },
        { "longest track, half shown", INT_MAX, INT_MAX, INT_MAX / 2, INT_MAX, { INT_MAX / 2 + 1, INT_MAX / 2 } },
        { "view one short of content", 1000, INT_MAX, INT_MAX - 1, 1, { 0, 1000 } },
        { "smallest content", INT_MAX, INT_MIN, 1, 0, { 0, INT_MAX } },
    };
    for (const Case& c : cases) {
        const Thumb thumb = ThumbOf(c.track, c.content, c.view, c.scroll);
        EXPECT_EQ(thumb, c.thumb) << c.name;
        EXPECT_GE(thumb.start, 0) << c.name;
        EXPECT_LE(thumb.length, c.track - thumb.start) << c.name;
    }
    EXPECT_EQ(ScrollForThumb(INT_MAX, 1000, INT_MAX, 1), INT_MAX - 1);
    EXPECT_EQ(ScrollForThumb(INT_MIN, 1000, INT_MAX, 1), 0);
    EXPECT_EQ(ScrollForThumb(INT_MAX, INT_MAX, INT_MAX, INT_MAX / 2), INT_MAX - INT_MAX / 2);
}

} // namespace
