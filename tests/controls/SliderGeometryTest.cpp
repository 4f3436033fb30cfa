// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SliderGeometry.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A horizontal slider over 0 to 7200, `width` pixels long, with a thumb
// `thumb` pixels wide.
SliderGeometry Track(int width, int thumb, bool vertical = false)
{
    SliderGeometry g;
    g.m_nRangeMin = 0;
    g.m_nRangeMax = 7200;
    g.m_bVerticalLayout = vertical;
    if (vertical)
        g.FitPictures({ 10, width }, { 20, thumb });
    else
        g.FitPictures({ width, 10 }, { thumb, 20 });
    return g;
}

TEST(SliderGeometry, PositionAndPixelMapBothWaysWithTheirTruncations)
{
    const struct {
        int width;
        int thumb;
        int position;
        int pixel; // PositionToPixel(position)
        int back; // PixelToPosition(pixel)
    } cases[] = {
        { 200, 10, 3600, 100, 3600 }, // 95 + 5, and 95 / 190 x 7200
        { 200, 10, 0, 5, 0 }, { 200, 10, 7200, 195, 7200 }, { 200, 10, 1, 5, 0 }, // 190 x 1/7200 drops to 0
        { 200, 11, 3600, 99, 3580 }, // 189 / 2 = 94.5 -> 94, + 11/2 = 5; 94 / 189 x 7200 = 3580.9
        { 200, 11, 7199, 193, 7161 }, // 188.97 -> 188 + 5; 188 / 189 x 7200 = 7161.9
        { 10, 10, 3600, 5, 0 }, // no track: every pixel gives the minimum
        { 7, 11, 3600, 5, 0 }, // the thumb wider than the channel: the control is the thumb's size
    };
    for (const auto& c : cases) {
        for (const bool vertical : { false, true }) {
            const SliderGeometry g = Track(c.width, c.thumb, vertical);
            EXPECT_EQ(g.PositionToPixel(c.position), c.pixel) << c.width << " " << c.thumb << " " << c.position;
            EXPECT_EQ(g.PixelToPosition(c.pixel), c.back) << c.width << " " << c.thumb << " " << c.pixel;
        }
    }
}

TEST(SliderGeometry, RangeWithoutExtentOrAtTheIntLimitsNeverDividesByZeroOrOverflows)
{
    SliderGeometry g = Track(200, 10);
    g.m_nRangeMin = g.m_nRangeMax = 50;
    EXPECT_EQ(g.PositionToPixel(50), 5); // the track's start
    EXPECT_EQ(g.PixelToPosition(150), 50);

    g.m_nRangeMin = INT_MIN;
    g.m_nRangeMax = INT_MAX;
    EXPECT_EQ(g.PositionToPixel(INT_MIN), 5);
    EXPECT_EQ(g.PositionToPixel(INT_MAX), 195);
    EXPECT_EQ(g.PixelToPosition(195), INT_MAX);
    EXPECT_EQ(g.PixelToPosition(5), INT_MIN);
    EXPECT_EQ(g.PixelToPosition(INT_MAX), INT_MAX); // saturates

    const SliderGeometry empty; // nothing loaded: every size 0
    EXPECT_EQ(empty.PositionToPixel(60), 0);
    EXPECT_EQ(empty.PixelToPosition(60), 0);
}

TEST(SliderGeometry, SetPosRuleAppliesTheMaximumThenTheMinimum)
{
    SliderGeometry g = Track(200, 10);
    const std::pair<int, int> cases[] = { { 7300, 7200 }, { -5, 0 }, { 3600, 3600 }, { INT_MIN, 0 } };
    for (const auto& [pos, clamped] : cases)
        EXPECT_EQ(g.ClampPosition(pos), clamped) << pos;

    g.m_nRangeMin = 100; // above the maximum: only the minimum is left
    g.m_nRangeMax = 10;
    for (const int pos : { 5, 50, 500 })
        EXPECT_EQ(g.ClampPosition(pos), 100) << pos;
}

TEST(SliderGeometry, DragKeepsTheThumbCentreHalfAThumbInside)
{
    const SliderGeometry across = Track(200, 10);
    const SliderGeometry down = Track(200, 10, true);
    const struct {
        int pointer;
        int pixel;
    } cases[] = { { -50, 5 }, { 0, 5 }, { 5, 5 }, { 100, 100 }, { 195, 195 }, { 199, 195 }, { 5000, 195 } };
    for (const auto& c : cases) {
        EXPECT_EQ(across.DragPixel(c.pointer, 999), c.pixel) << c.pointer;
        EXPECT_EQ(down.DragPixel(999, c.pointer), c.pixel) << c.pointer;
    }
    // Dragged far beyond the ends, the position reaches the range's ends.
    EXPECT_EQ(across.PixelToPosition(across.DragPixel(-50, 0)), 0);
    EXPECT_EQ(across.PixelToPosition(across.DragPixel(5000, 0)), 7200);

    // A control narrower than its thumb (its size set by hand: loading never
    // makes one): the two limits cross, and which one wins depends on the
    // order, the lower first across and the upper first down.
    SliderGeometry narrow;
    narrow.m_cxControl = narrow.m_cyControl = 10;
    narrow.m_cxThumb = narrow.m_cyThumb = 30;
    EXPECT_EQ(narrow.DragPixel(0, 0), -5);
    narrow.m_bVerticalLayout = true;
    EXPECT_EQ(narrow.DragPixel(0, 0), 15);
}

TEST(SliderGeometry, KeyTable)
{
    SliderGeometry g = Track(200, 10);
    g.m_nPosition = 7190;
    const std::pair<SliderKey, int> cases[] = {
        { SliderKey::PageUp, 7170 },
        { SliderKey::PageDown, 7210 },
        { SliderKey::End, 7200 },
        { SliderKey::Home, 0 },
        { SliderKey::Left, 7189 },
        { SliderKey::Up, 7189 },
        { SliderKey::Right, 7191 },
        { SliderKey::Down, 7191 },
    };
    for (const auto& [key, target] : cases)
        EXPECT_EQ(g.KeyPosition(key), target) << static_cast<int>(key);
    // Page Down ten below the maximum ends at the maximum once set.
    EXPECT_EQ(g.ClampPosition(g.KeyPosition(SliderKey::PageDown)), 7200);

    g.m_nRangeMax = INT_MAX;
    g.m_nPosition = INT_MAX;
    EXPECT_EQ(g.KeyPosition(SliderKey::Right), INT_MAX);
    EXPECT_EQ(g.KeyPosition(SliderKey::PageDown), INT_MAX);
    g.m_nRangeMin = INT_MIN;
    g.m_nPosition = INT_MIN;
    EXPECT_EQ(g.KeyPosition(SliderKey::PageUp), INT_MIN);
}

TEST(SliderGeometry, ChannelShowsFromTheTrackStartToTheThumbCentre)
{
    const struct {
        const char* name;
        bool vertical;
        PixelSize channel;
        PixelSize thumb;
        int pixel;
        ChannelFill fill;
    } cases[] = {
        { "across, thumb taller", false, { 200, 6 }, { 10, 20 }, 100, { { 0, 7, 100, 6 }, { 0, 0 } } },
        { "across, channel taller", false, { 200, 20 }, { 10, 7 }, 100, { { 0, 6, 100, 20 }, { 0, 0 } } },
        { "across, no thumb", false, { 200, 6 }, { 0, 0 }, 0, { { 0, 0, 0, 6 }, { 0, 0 } } },
        { "across, past the channel's end", false, { 50, 6 }, { 10, 6 }, 80, { { 0, 0, 50, 6 }, { 0, 0 } } },
        { "down", true, { 6, 200 }, { 20, 10 }, 100, { { 7, 100, 6, 100 }, { 0, 100 } } },
        { "down, past the channel's end", true, { 6, 50 }, { 6, 10 }, 80, { { 0, 50, 6, 0 }, { 0, 50 } } },
    };
    for (const auto& c : cases) {
        SliderGeometry g;
        g.m_bVerticalLayout = c.vertical;
        g.FitPictures(c.channel, c.thumb);
        EXPECT_EQ(g.ChannelPart(c.pixel), c.fill) << c.name;
    }
}

TEST(SliderGeometry, ThumbCentredOnItsPixelAndControlAsLargeAsBothPictures)
{
    SliderGeometry g;
    g.FitPictures({ 200, 6 }, { 11, 20 });
    EXPECT_EQ(g.m_cxControl, 200);
    EXPECT_EQ(g.m_cyControl, 20);
    EXPECT_EQ(g.ThumbTopLeft(100), (PixelPoint { 95, 0 }));
    g.m_bVerticalLayout = true;
    g.FitPictures({ 6, 200 }, { 20, 11 });
    EXPECT_EQ(g.ThumbTopLeft(100), (PixelPoint { 0, 95 }));
}

} // namespace
