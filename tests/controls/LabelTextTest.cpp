// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/LabelText.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(LabelText, PointsBecomePixelsAt96DotsPerInch)
{
    // Pixels are points * 96 / 72, rounded to nearest: 8 gives 10.67 and so 11. Zero gives no
    // size, and the magnitude is clamped to kMaxLabelFontPixels. This includes INT_MIN, whose
    // negation does not fit in an int.
    const struct {
        int points;
        std::optional<int> pixels;
    } cases[] = {
        { 8, 11 }, // 10.67
        { 9, 12 },
        { 10, 13 }, // 13.33
        { 12, 16 },
        { 1, 1 },
        { -8, 11 }, // the sign is dropped
        { 0, std::nullopt }, // keeps the starting size
        { 100000, kMaxLabelFontPixels },
        { INT_MAX, kMaxLabelFontPixels },
        { INT_MIN, kMaxLabelFontPixels },
    };
    for (const auto& c : cases)
        EXPECT_EQ(LabelFontPixels(c.points), c.pixels) << c.points;
}

TEST(LabelText, FaceNamesAreCutTo31Characters)
{
    EXPECT_EQ(LabelFaceName("Tahoma"), "Tahoma");
    const std::string longName(40, 'x');
    // 31 characters fit Windows' 32-character LOGFONT face name with its terminating NUL.
    EXPECT_EQ(LabelFaceName(longName), std::string(31, 'x'));
    EXPECT_EQ(LabelFaceName(""), "");
}

TEST(LabelText, EveryKindOfLineBreakStartsOneLine)
{
    // "\r\n", a lone "\r" and "\n" each become one "\n". "\n\r" is two breaks, since only "\r"
    // followed by "\n" is joined.
    const std::pair<const char*, const char*> cases[] = {
        { "one", "one" },
        { "a\nb", "a\nb" },
        { "a\r\nb", "a\nb" },
        { "a\rb", "a\nb" },
        { "a\r\n\r\nb\r", "a\n\nb\n" },
        { "a\n\rb", "a\n\nb" },
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(LabelLines(text), lines) << text;
}

TEST(LabelText, TimeDisplayShowsPositionAndEnd)
{
    EXPECT_EQ(TimeDisplayText(0, 7200), "00:00:00/02:00:00");
    EXPECT_EQ(TimeDisplayText(3661, 7200), "01:01:01/02:00:00");
    // 400000 seconds is beyond 99:59:59 (359999 s). The end time is clamped there rather than
    // widened.
    EXPECT_EQ(TimeDisplayText(7200, 400000), "02:00:00/99:59:59");
}

} // namespace
