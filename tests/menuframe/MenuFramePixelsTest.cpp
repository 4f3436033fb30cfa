// SPDX-License-Identifier: GPL-3.0-or-later
#include "menuframe/MenuFramePixels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = FramePixel::Kind;

// Checks FramePixelAt, which sorts each pixel of a menu window into inside, a frame ring, or
// shadow with a darkness, or leaves it as untouched background, for each of the three looks. It
// also checks the functions that turn such a pixel into a colour. Most tests run on one 100 x 60
// window through ExpectPixels. Two tests sweep many sizes for the rules that must hold everywhere.
// The last tests cover ChooseLook, FramePixelColor over an opaque background, and
// TranslucentFramePixel, whose result, blended by a compositor, must equal DarkenColor of the
// background.
constexpr PixelSize kMenu { 100, 60 };

// The names array is indexed by the enum's integer value, so its order must follow the declaration
// order of FramePixel::Kind. Because the darkness is part of the string, a pixel must match in
// both kind and darkness.
std::string Describe(FramePixel p)
{
    static const char* const names[]
        = { "Inside", "Edge", "Light", "Side", "Outline", "Background", "Shadow", "ShadowColor" };
    return std::string(names[static_cast<int>(p.kind)]) + "(" + std::to_string(p.darkness) + ")";
}

struct PixelCase {
    const char* name;
    PixelPoint at;
    FramePixel pixel;
};

// Every case is classified on the same 100 x 60 window, kMenu.
void ExpectPixels(MenuFrameLook look, const std::vector<PixelCase>& cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(Describe(FramePixelAt(kMenu, c.at, look)), Describe(c.pixel)) << c.name;
}

// Across a strip the darkness grows by 30 per column or row towards the menu. The fade-in and
// corner multiply that step by small distances. For example (96, 56) is 6 * 4 * 4 = 96 and the
// outermost corner (99, 59) is 6 * 1 * 1 = 6. In the bottom strip (4, 56) is (24 - 18) * 4 = 24.
TEST(MenuFramePixelsTest, SoftShadowRampsAndCorners)
{
    // A 100 x 60 window: the shadow strip is columns 96-99 and rows 56-59.
    ExpectPixels(MenuFrameLook::Shadowed,
        {
            { "outer column, 30", { 99, 30 }, { Kind::Shadow, 30 } },
            { "second column, 60", { 98, 30 }, { Kind::Shadow, 60 } },
            { "third column, 90", { 97, 30 }, { Kind::Shadow, 90 } },
            { "next to the menu, 120", { 96, 30 }, { Kind::Shadow, 120 } },
            { "right strip, top rows untouched", { 96, 3 }, { Kind::Background } },
            { "right strip fades in: 6 r (y - 3)", { 96, 4 }, { Kind::Shadow, 24 } },
            { "right strip fades in, last step", { 98, 7 }, { Kind::Shadow, 48 } },
            { "right strip at full darkness from row 8", { 96, 8 }, { Kind::Shadow, 120 } },
            { "right strip's last full row, H - 5", { 99, 55 }, { Kind::Shadow, 30 } },
            { "corner: 6 r (H - y)", { 96, 56 }, { Kind::Shadow, 96 } },
            { "outermost corner pixel", { 99, 59 }, { Kind::Shadow, 6 } },
            { "corner, inner column outer row", { 96, 59 }, { Kind::Shadow, 24 } },
            { "bottom strip, first columns untouched", { 3, 56 }, { Kind::Background } },
            { "bottom strip fades in: (6 x - 18) s", { 4, 56 }, { Kind::Shadow, 24 } },
            { "bottom strip fades in, outer row", { 7, 59 }, { Kind::Shadow, 24 } },
            { "bottom row next to the menu", { 50, 56 }, { Kind::Shadow, 120 } },
            { "bottom outer row", { 50, 59 }, { Kind::Shadow, 30 } },
            { "bottom strip's last column, W - 5", { 95, 57 }, { Kind::Shadow, 90 } },
        });
}

// Inside runs from (2, 2) to (W - 7, H - 7), here (93, 53). That leaves the last four columns and
// rows to the shadow, outside the outer ring at W - 5 and H - 5.
TEST(MenuFramePixelsTest, TwoColourFrameRings)
{
    // Outer ring at 0 and W - 5, H - 5; inner ring one pixel in.
    const std::vector<PixelCase> rings = {
        { "outer top-left", { 0, 0 }, { Kind::Edge } },
        { "outer left", { 0, 30 }, { Kind::Edge } },
        { "outer right", { 95, 30 }, { Kind::Edge } },
        { "outer bottom", { 50, 55 }, { Kind::Edge } },
        { "outer bottom-right", { 95, 55 }, { Kind::Edge } },
        { "inner top", { 50, 1 }, { Kind::Light } },
        { "inner top-left corner is light", { 1, 1 }, { Kind::Light } },
        { "side line from row 2", { 1, 2 }, { Kind::Side } },
        { "side line, H - 8 pixels long, to row H - 7", { 1, 53 }, { Kind::Side } },
        { "inner bottom-left corner is light", { 1, 54 }, { Kind::Light } },
        { "inner right", { 94, 30 }, { Kind::Light } },
        { "inner bottom", { 50, 54 }, { Kind::Light } },
        { "items begin", { 2, 2 }, { Kind::Inside } },
        { "items end", { 93, 53 }, { Kind::Inside } },
    };
    // Both looks share this layout, so the rings do not depend on how the shadow is drawn.
    ExpectPixels(MenuFrameLook::Shadowed, rings);
    ExpectPixels(MenuFrameLook::FewColors, rings);
}

// The band is two pixels wide, in columns 96 and 97 and rows 56 and 57. The two outermost columns
// and rows stay background, where the soft shadow would use all four.
TEST(MenuFramePixelsTest, FewColoursGiveASolidTwoPixelBand)
{
    ExpectPixels(MenuFrameLook::FewColors,
        {
            { "outer two columns untouched", { 99, 30 }, { Kind::Background } },
            { "second column untouched", { 98, 30 }, { Kind::Background } },
            { "band, column W - 3", { 97, 30 }, { Kind::ShadowColor } },
            { "band, column W - 4", { 96, 30 }, { Kind::ShadowColor } },
            { "band starts at row 4", { 96, 4 }, { Kind::ShadowColor } },
            { "rows 0-3 untouched", { 97, 3 }, { Kind::Background } },
            { "band reaches row H - 3", { 97, 57 }, { Kind::ShadowColor } },
            { "bottom two rows untouched", { 97, 58 }, { Kind::Background } },
            { "bottom band row H - 4", { 50, 56 }, { Kind::ShadowColor } },
            { "bottom band row H - 3", { 50, 57 }, { Kind::ShadowColor } },
            { "bottom band starts at column 4", { 4, 57 }, { Kind::ShadowColor } },
            { "columns 0-3 untouched", { 3, 57 }, { Kind::Background } },
            { "bottom band reaches column W - 5", { 95, 56 }, { Kind::ShadowColor } },
        });
}

// The outline takes the place of the Edge ring, and the Light band replaces the Side line too. The
// whole four-pixel shadow strip stays background.
TEST(MenuFramePixelsTest, HighContrastIsOneOutlineAndNoShadow)
{
    ExpectPixels(MenuFrameLook::HighContrast,
        {
            { "outline top-left", { 0, 0 }, { Kind::Outline } },
            { "outline right", { 95, 30 }, { Kind::Outline } },
            { "outline bottom", { 50, 55 }, { Kind::Outline } },
            { "band inside it, no side line", { 1, 30 }, { Kind::Light } },
            { "band inside it, right", { 94, 30 }, { Kind::Light } },
            { "no shadow at the right", { 96, 30 }, { Kind::Background } },
            { "no shadow in the corner", { 96, 56 }, { Kind::Background } },
            { "no shadow at the bottom", { 50, 56 }, { Kind::Background } },
            { "items", { 50, 30 }, { Kind::Inside } },
        });
}

// The shadow deepens towards the menu across the strip and along it stays
// within the ramps' bounds, for every size a menu may have.
TEST(MenuFramePixelsTest, ShadowDeepensTowardsTheMenuForEverySize)
{
    // The sizes include a small square and a wide, low menu, so the fade-in rows and the corner
    // overlap differently.
    for (const PixelSize size : { PixelSize { 16, 16 }, PixelSize { 37, 23 }, PixelSize { 300, 41 } }) {
        const auto at = [size](int x, int y) { return FramePixelAt(size, { x, y }, MenuFrameLook::Shadowed); };
        for (int y = 0; y < size.height; ++y) {
            // Each column of the right strip is at least as dark as the one outside it, in every
            // row, the fade-in rows and corner included.
            for (int x = size.width - 4; x < size.width - 1; ++x)
                EXPECT_GE(at(x, y).darkness, at(x + 1, y).darkness) << size.width << "x" << size.height << " row " << y;
        }
        // The bottom strip is checked row by row up to column W - 5. The corner columns are
        // already covered by the loop above.
        for (int x = 0; x < size.width - 4; ++x) {
            for (int y = size.height - 4; y < size.height - 1; ++y)
                EXPECT_GE(at(x, y).darkness, at(x, y + 1).darkness) << size.width << "x" << size.height << " col " << x;
        }
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                const FramePixel p = at(x, y);
                // Under Shadowed nothing is darker than 120, the darkness right next to the menu.
                EXPECT_TRUE(p.darkness >= 0 && p.darkness <= 120) << x << "," << y;
                // A pixel is Shadow or Background exactly when it lies in the last four columns or
                // rows. Everywhere else it belongs to the frame or the inside.
                EXPECT_EQ(
                    p.kind == Kind::Shadow || p.kind == Kind::Background, x >= size.width - 4 || y >= size.height - 4)
                    << x << "," << y;
            }
        }
    }
}

// Inside is exactly what the margins leave, down to windows too small for
// a whole frame, whose pixels still make sense.
TEST(MenuFramePixelsTest, InsideIsWhatTheMarginsLeaveForEverySize)
{
    // The ring test puts Inside at 2..93 and 2..53 on a 100 x 60 window, and these default margins
    // must reproduce that.
    const MenuFrameMargins margins;
    // Sizes up to 12 include windows no wider or taller than the 8 pixels of margins. There no
    // pixel may be Inside, and the darkness must still stay in range.
    for (int w = 0; w <= 12; ++w) {
        for (int h = 0; h <= 12; ++h) {
            for (const MenuFrameLook look :
                { MenuFrameLook::Shadowed, MenuFrameLook::FewColors, MenuFrameLook::HighContrast }) {
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        const FramePixel p = FramePixelAt({ w, h }, { x, y }, look);
                        EXPECT_TRUE(p.darkness >= 0 && p.darkness <= 255) << w << "x" << h << " at " << x << "," << y;
                        const bool inside
                            = x >= margins.left && x < w - margins.right && y >= margins.top && y < h - margins.bottom;
                        EXPECT_EQ(p.kind == Kind::Inside, inside) << w << "x" << h << " at " << x << "," << y;
                    }
                }
            }
        }
    }
}

// High contrast wins whatever the colour count. Otherwise 257 colours already give the soft shadow
// and 256 the solid band.
TEST(MenuFramePixelsTest, LookFollowsContrastAndColourCount)
{
    EXPECT_EQ(ChooseLook(false, 1 << 24), MenuFrameLook::Shadowed);
    EXPECT_EQ(ChooseLook(false, 257), MenuFrameLook::Shadowed);
    EXPECT_EQ(ChooseLook(false, 256), MenuFrameLook::FewColors);
    EXPECT_EQ(ChooseLook(true, 1 << 24), MenuFrameLook::HighContrast);
    EXPECT_EQ(ChooseLook(true, 256), MenuFrameLook::HighContrast);
}

// The palette and frame colours all differ, so a kind mapped to the wrong source shows. Shadow
// darkens the colour beneath: at darkness 30, 200 * 225 / 255 = 176.5 gives 176, 100 gives 88.2,
// so 88, and 50 gives 44.1, so 44.
TEST(MenuFramePixelsTest, PixelColoursOverTheBackground)
{
    const MenuPalette palette { MakeColorRef(212, 208, 200), MakeColorRef(255, 255, 255), MakeColorRef(192, 192, 192),
        MakeColorRef(0, 0, 1), MakeColorRef(128, 128, 129) };
    const MenuFrameColors colors { MakeColorRef(1, 1, 1), MakeColorRef(2, 2, 2), MakeColorRef(3, 3, 3) };
    const COLORREF beneath = MakeColorRef(200, 100, 50);
    struct Case {
        FramePixel pixel;
        COLORREF color;
    };
    const Case cases[] = {
        { { Kind::Edge }, colors.edge },
        { { Kind::Light }, colors.light },
        { { Kind::Side }, colors.side },
        { { Kind::Outline }, palette.buttonText },
        { { Kind::Background }, beneath },
        { { Kind::Shadow, 30 }, MakeColorRef(176, 88, 44) },
        { { Kind::ShadowColor }, palette.buttonShadow },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FramePixelColor(c.pixel, palette, colors, beneath), c.color) << Describe(c.pixel);
}

// A compositor lays the translucent pixel over what lies beneath; that must
// come out as the darkened pixel that the menu paints without one.
TEST(MenuFramePixelsTest, TranslucentShadowBlendsToTheDarkenedBackground)
{
    // Only the first two entries feed FrameColors here; the rest are left empty.
    const MenuPalette palette { MakeColorRef(212, 208, 200), MakeColorRef(255, 255, 255), {}, {}, {} };
    const MenuFrameColors colors = FrameColors(palette, 1 << 24);
    // Every soft-shadow darkness is tried over white and over a mixed colour, so the equality
    // cannot hold by chance for one background.
    for (int darkness = 0; darkness <= 120; ++darkness) {
        for (const COLORREF beneath : { MakeColorRef(255, 255, 255), MakeColorRef(17, 99, 201) }) {
            const TranslucentPixel p = TranslucentFramePixel({ Kind::Shadow, darkness }, palette, colors);
            // This is a source-over blend per byte, rounded to nearest, of the pixel's colour laid
            // over the byte beneath.
            const auto over = [&](std::uint32_t below, std::uint32_t above) {
                const auto alpha = static_cast<std::uint32_t>(p.alpha);
                return (above * alpha + below * (255 - alpha) + 127) / 255;
            };
            const COLORREF blended = MakeColorRef(over(RedOf(beneath), RedOf(p.color)),
                over(GreenOf(beneath), GreenOf(p.color)), over(BlueOf(beneath), BlueOf(p.color)));
            // With black as the colour and the darkness as the alpha, the blend comes down to
            // below * (255 - darkness) / 255, rounded. That is DarkenColor's rule.
            EXPECT_EQ(blended, DarkenColor(beneath, darkness)) << darkness;
        }
    }
    // Background pixels are fully transparent, so the compositor shows what lies beneath
    // unchanged. Frame kinds are opaque in their frame colour.
    EXPECT_EQ(TranslucentFramePixel({ Kind::Background }, palette, colors).alpha, 0);
    EXPECT_EQ(TranslucentFramePixel({ Kind::Edge }, palette, colors), (TranslucentPixel { colors.edge, 255 }));
}

} // namespace
