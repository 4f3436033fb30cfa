// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/description/SkinFields.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Takes rest by value so each test starts from a fresh copy, then pulls count tokens from it in
// turn.
std::vector<std::string> AllTokens(std::string rest, int count)
{
    std::vector<std::string> tokens;
    for (int i = 0; i < count; ++i)
        tokens.push_back(ExtractToken(rest));
    return tokens;
}

TEST(ExtractToken, SplitsAtCommasAndRepeatsTheLastField)
{
    // Once "c" has no comma after it, the rest stays "c" and every later call returns it again.
    EXPECT_EQ(AllTokens("a,b,c", 5), (std::vector<std::string> { "a", "b", "c", "c", "c" }));
}

TEST(ExtractToken, BlankBeforeCommaStaysBlankAfterCommaGoes)
{
    // Blanks before a comma stay in the token; blanks after one are dropped from the rest.
    EXPECT_EQ(AllTokens("NAME ,  file.bmp ,x", 3), (std::vector<std::string> { "NAME ", "file.bmp ", "x" }));
}

TEST(ExtractToken, LeavesRestTrimmed)
{
    std::string rest = "  a , b  ";
    // The first field keeps its leading blanks because nothing trimmed the rest beforehand; the
    // rest left behind, " b  ", is trimmed on both sides to "b".
    EXPECT_EQ(ExtractToken(rest), "  a ");
    EXPECT_EQ(rest, "b");
    EXPECT_EQ(ExtractToken(rest), "b");
    EXPECT_EQ(rest, "b");
}

TEST(ExtractToken, EmptyFieldsAndEmptyRest)
{
    // Adjacent commas give empty tokens, and an empty rest keeps giving empty tokens.
    EXPECT_EQ(AllTokens(",,x", 3), (std::vector<std::string> { "", "", "x" }));
    EXPECT_EQ(AllTokens("", 2), (std::vector<std::string> { "", "" }));
}

TEST(ExtractToken, LongValueIsNotCut)
{
    const std::string longField(1000, 'n');
    EXPECT_EQ(AllTokens(longField + ",tail", 2), (std::vector<std::string> { longField, "tail" }));
}

TEST(ExtractToken, ButtonEntryWithOnlySixFields)
{
    // The tooltip and the two-image flag both read the bottom field again.
    std::string rest = "BUTTON_OPEN,open.bmp,10,20,30,50";
    EXPECT_EQ(ExtractToken(rest), "BUTTON_OPEN");
    EXPECT_EQ(ExtractToken(rest), "open.bmp");
    EXPECT_EQ(ExtractRect(rest), PixelRect::FromEdges(10, 20, 30, 50));
    const std::string tooltip = ExtractToken(rest);
    EXPECT_EQ(tooltip, "50");
    // The repeated "50" begins with '5', so the flag is false.
    EXPECT_FALSE(IsTFlag(ExtractToken(rest)));
}

TEST(ExtractRect, ReadsFourIntegers)
{
    std::string rest = " 1, -2 ,3x, +4, rest";
    // Each number is read up to its first non-digit, so "3x" gives 3, and a leading '+' is
    // accepted; the comma after the fourth value is consumed too, leaving "rest".
    EXPECT_EQ(ExtractRect(rest), PixelRect::FromEdges(1, -2, 3, 4));
    EXPECT_EQ(rest, "rest");
    // The values are left, top, right and bottom: width 30 - 10 = 20, height 50 - 20 = 30.
    EXPECT_EQ(PixelRect::FromEdges(10, 20, 30, 50).width, 20);
    EXPECT_EQ(PixelRect::FromEdges(10, 20, 30, 50).height, 30);
}

struct ColorCase {
    const char* text;
    COLORREF expected;
};

TEST(StringToColor, ReadsRrggbbIntoBbggrr)
{
    // Text is read as 0xRRGGBB and stored with red in the low byte, so decimal 255, the blue byte,
    // lands at 0xFF0000; empty text gives kNoColor, unreadable text gives 0.
    const ColorCase cases[] = {
        { "0xFF0000", 0x000000FF }, // red
        { "0x00FF00", 0x0000FF00 }, // green
        { "0x0000FF", 0x00FF0000 }, // blue
        { "255", 0x00FF0000 }, // decimal, blue too
        { "0X123456", 0x00563412 },
        { "0xff00ff", 0x00FF00FF },
        { "0x1FF0000", 0x000000FF }, // bits above 23 are ignored
        { "", kNoColor },
        { "0", 0 },
        { "  0x10", 0x00100000 },
        { "junk", 0 },
        { "0xZZ", 0 },
    };
    for (const ColorCase& c : cases)
        EXPECT_EQ(StringToColor(c.text), c.expected) << '"' << c.text << '"';
}

struct FlagCase {
    const char* field;
    bool tFlag;
    bool vFlag;
    bool trueFlag;
};

TEST(Flags, ReadTheirFirstCharacterOrTheWholeWord)
{
    // IsTFlag and IsVFlag test only the first character, case sensitive and without skipping
    // blanks; IsTrueFlag wants exactly TRUE, so "True" passes only IsTFlag.
    const FlagCase cases[] = { { "TRUE", true, false, true }, { "T", true, false, false }, { "Tx", true, false, false },
        { "true", false, false, false }, { "True", true, false, false }, { "1", false, false, false },
        { "", false, false, false }, { " TRUE", false, false, false }, { "V", false, true, false },
        { "VERT", false, true, false }, { "vertical", false, false, false }, { "H", false, false, false } };
    for (const FlagCase& c : cases) {
        EXPECT_EQ(IsTFlag(c.field), c.tFlag) << '"' << c.field << '"';
        EXPECT_EQ(IsVFlag(c.field), c.vFlag) << '"' << c.field << '"';
        EXPECT_EQ(IsTrueFlag(c.field), c.trueFlag) << '"' << c.field << '"';
    }
}

TEST(FormatTime, HoursMinutesSecondsUpTo99Hours)
{
    // Anything from 359999 seconds up, even INT_MAX, is held at 99:59:59.
    const std::pair<int, const char*> cases[]
        = { { 0, "00:00:00" }, { 59, "00:00:59" }, { 60, "00:01:00" }, { 3661, "01:01:01" }, { 3725, "01:02:05" },
              { 7200, "02:00:00" }, { 359999, "99:59:59" }, { 360000, "99:59:59" }, { INT_MAX, "99:59:59" } };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FormatTime(seconds), text) << seconds;
}

} // namespace
