// SPDX-License-Identifier: GPL-3.0-or-later
#include "menuframe/MenuFrameColors.h"

#include "base/ColorContrast.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Table-driven checks of the menu frame's colour arithmetic. Each test lists named cases of inputs
// and expected colours, runs the function under test over them and compares through Hex, so that a
// failure prints the three bytes rather than a packed integer. The light, edge and side colours
// expected from FrameColors are the same numbers as the blend and darken cases before it. The last
// test checks which background and text pairs count as high contrast.
constexpr COLORREF kWhite = MakeColorRef(255, 255, 255);
constexpr COLORREF kBlack = MakeColorRef(0, 0, 0);
// The classic grey of menus and buttons, and a light grey.
constexpr COLORREF kMenuGrey = MakeColorRef(212, 208, 200);
constexpr COLORREF kSilver = MakeColorRef(192, 192, 192);

// The buffer holds the longest text, rgb(255,255,255), with room to spare for the terminator.
std::string Hex(COLORREF c)
{
    char text[32];
    std::snprintf(text, sizeof text, "rgb(%u,%u,%u)", RedOf(c), GreenOf(c), BlueOf(c));
    return text;
}

struct MixCase {
    const char* name;
    COLORREF a;
    COLORREF b;
    COLORREF blended; // 86 % of a, 14 % of b
};

// Each byte is rounded to the nearest whole value. White over black gives 255 * .86 = 219.3, so
// 219. Black over white gives 255 * .14 = 35.7, so 36. The red-over-blue case shows each byte is
// mixed on its own, with nothing carried into its neighbours.
TEST(MenuFrameColorsTest, BlendTakesEightySixPercentOfTheFirstColourRoundedPerByte)
{
    const MixCase cases[] = {
        { "white over black", kWhite, kBlack, MakeColorRef(219, 219, 219) },
        { "black over white", kBlack, kWhite, MakeColorRef(36, 36, 36) },
        { "same colour stays", kMenuGrey, kMenuGrey, kMenuGrey },
        // 255 * .86 + 212 * .14 = 248.98, + 208 * .14 = 248.42, + 200 * .14 = 247.3
        { "window over menu grey", kWhite, kMenuGrey, MakeColorRef(249, 248, 247) },
        // 212 * .86 + 35.7 = 218.02, 208 -> 214.58, 200 -> 207.7
        { "menu grey over window", kMenuGrey, kWhite, MakeColorRef(218, 215, 208) },
        { "bytes kept apart", MakeColorRef(255, 0, 0), MakeColorRef(0, 0, 255), MakeColorRef(219, 0, 36) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(BlendColors(c.a, c.b)), Hex(c.blended)) << c.name;
}

struct DarkenCase {
    const char* name;
    COLORREF color;
    int darkness;
    COLORREF darkened;
};

// Each byte is scaled by (255 - darkness) / 255 and rounded to nearest, so 200 at darkness 120
// becomes 105.88, then 106. Darkness at or above 255 gives black and a negative darkness leaves
// the colour as it is, so the darkness acts as if held to 0..255.
TEST(MenuFrameColorsTest, DarkenScalesEachByteByWhatTheDarknessLeaves)
{
    const DarkenCase cases[] = {
        { "none", kMenuGrey, 0, kMenuGrey },
        { "edge of white: 255 * 127 / 255", kWhite, 128, MakeColorRef(127, 127, 127) },
        // 212 * 127 / 255 = 105.58, 208 -> 103.59, 200 -> 99.61
        { "edge of menu grey", kMenuGrey, 128, MakeColorRef(106, 104, 100) },
        // The shadow's outer column: 255 * 225 / 255, 128 * 225 / 255 = 112.94
        { "outer shadow column", MakeColorRef(255, 128, 0), 30, MakeColorRef(225, 113, 0) },
        // Next to the menu: 200 * 135 / 255 = 105.88
        { "inner shadow column", MakeColorRef(200, 200, 200), 120, MakeColorRef(106, 106, 106) },
        { "full darkness is black", kWhite, 255, kBlack },
        { "beyond full darkness stays black", kWhite, 400, kBlack },
        { "negative darkness leaves the colour", kMenuGrey, -20, kMenuGrey },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(DarkenColor(c.color, c.darkness)), Hex(c.darkened)) << c.name;
}

// At 16 bits red and blue keep 5 bits and green 6, each level scaled back to 0-255. At 256 or 16
// colours each byte goes to the nearest of the six cube levels. For example 25 goes to 0, since
// 25.5 is the midpoint, 26 goes to 51, and 230 goes to 255, being past 229.5.
TEST(MenuFrameColorsTest, DisplayColourCountsAndTheirNearestColours)
{
    EXPECT_EQ(DisplayColorCount(0), kUnknownColorCount);
    EXPECT_EQ(DisplayColorCount(8), 256);
    EXPECT_EQ(DisplayColorCount(16), 65536);
    EXPECT_EQ(DisplayColorCount(24), 1 << 24);
    EXPECT_EQ(DisplayColorCount(32), 1 << 24) << "the alpha byte adds no colour";

    struct Case {
        const char* name;
        COLORREF color;
        std::int64_t colorCount;
        COLORREF shown;
    };
    const Case cases[] = {
        { "true colour shows every colour", MakeColorRef(1, 2, 3), 1 << 24, MakeColorRef(1, 2, 3) },
        // 5 bits: 1 * 31 / 255 -> 0, 12 * 31 / 255 = 1.46 -> 1 * 255 / 31 = 8.2;
        // 6 bits for green: 130 * 63 / 255 = 32.1 -> 32 * 255 / 63 = 129.5
        { "16 bits", MakeColorRef(1, 130, 255), 65536, MakeColorRef(0, 130, 255) },
        { "16 bits, red on its 5-bit levels", MakeColorRef(12, 0, 0), 65536, MakeColorRef(8, 0, 0) },
        // The 6 x 6 x 6 cube's levels are 0, 51, 102, 153, 204, 255.
        { "256 colours", MakeColorRef(25, 26, 230), 256, MakeColorRef(0, 51, 255) },
        { "16 colours take the cube too", MakeColorRef(100, 160, 180), 16, MakeColorRef(102, 153, 204) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(NearestDisplayColor(c.color, c.colorCount)), Hex(c.shown)) << c.name;
}

// One palette and colour count with the three frame colours FrameColors must give for them.
struct FrameCase {
    const char* name;
    MenuPalette palette;
    std::int64_t colorCount;
    MenuFrameColors colors;
};

// With true colour or an unknown count, light, edge and side are the blend and darken results from
// the tests above. At 256 colours the side line takes the palette's third entry instead. When the
// two blends land on one 16-bit level, the second and first entries are used. For example blue 254
// and 251 both map to 5-bit level 31.
TEST(MenuFrameColorsTest, LightEdgeAndSideColoursFromThePalette)
{
    const MenuPalette classic { kMenuGrey, kWhite, kSilver, kBlack, MakeColorRef(128, 128, 128) };
    // Blends that differ in the last bit of blue only, which a 16-bit
    // display does not show: the light band would merge with the side line.
    const MenuPalette nearWhite { MakeColorRef(255, 255, 250), kWhite, kSilver, kBlack, kSilver };
    // The expected light and side here are both white, the cube level nearest to this third
    // entry's 250 grey.
    const MenuPalette whiteFace { kWhite, kWhite, MakeColorRef(250, 250, 250), kBlack, kSilver };
    const FrameCase cases[] = {
        { "true colour", classic, 1 << 24,
            { MakeColorRef(249, 248, 247), MakeColorRef(106, 104, 100), MakeColorRef(218, 215, 208) } },
        { "unknown count counts as many colours", classic, kUnknownColorCount,
            { MakeColorRef(249, 248, 247), MakeColorRef(106, 104, 100), MakeColorRef(218, 215, 208) } },
        { "256 colours: the side line in the button face", classic, 256,
            { MakeColorRef(249, 248, 247), MakeColorRef(106, 104, 100), kSilver } },
        { "true colour tells the near-white blends apart", nearWhite, 1 << 24,
            { MakeColorRef(255, 255, 254), MakeColorRef(127, 127, 125), MakeColorRef(255, 255, 251) } },
        { "16 bits does not: window and menu colours instead", nearWhite, 65536,
            { kWhite, MakeColorRef(127, 127, 125), MakeColorRef(255, 255, 250) } },
        { "256 colours, a face the cube shows as white", whiteFace, 256,
            { kWhite, MakeColorRef(127, 127, 127), kWhite } },
    };
    for (const auto& c : cases) {
        // Each field is compared on its own, so a failure names which of the three colours is
        // wrong.
        const MenuFrameColors colors = FrameColors(c.palette, c.colorCount);
        EXPECT_EQ(Hex(colors.light), Hex(c.colors.light)) << c.name;
        EXPECT_EQ(Hex(colors.edge), Hex(c.colors.edge)) << c.name;
        EXPECT_EQ(Hex(colors.side), Hex(c.colors.side)) << c.name;
    }
}

// Only pairs at or very near black and white count, in either order. Background 254 grey with
// black text passes. The usual 239 grey, dark grey with white, yellow on black and two equal
// colours do not.
TEST(MenuFrameColorsTest, HighContrastIsBlackAndWhiteEitherWayRound)
{
    struct Case {
        const char* name;
        COLORREF background;
        COLORREF text;
        bool high;
    };
    const Case cases[] = {
        { "black on white", kWhite, kBlack, true },
        { "white on black", kBlack, kWhite, true },
        { "black on almost white", MakeColorRef(254, 254, 254), kBlack, true },
        { "black on the usual light grey", MakeColorRef(239, 239, 239), kBlack, false },
        { "white on a dark grey", MakeColorRef(50, 50, 50), kWhite, false },
        { "yellow on black", kBlack, MakeColorRef(255, 255, 0), false },
        { "one colour", kMenuGrey, kMenuGrey, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsHighContrast(c.background, c.text), c.high) << c.name;
}

} // namespace
