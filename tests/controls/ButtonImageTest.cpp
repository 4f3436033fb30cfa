// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ButtonImage.h"
#include "controls/ButtonFamily.h"
#include "controls/OptionGroup.h"
#include "controls/StripFrames.h"

#include <gtest/gtest.h>

namespace {

// Shorthands for the four pictures, keeping the table rows short.
constexpr ButtonImage N = ButtonImage::Normal;
constexpr ButtonImage H = ButtonImage::Hover;
constexpr ButtonImage D = ButtonImage::Down;
constexpr ButtonImage X = ButtonImage::Disabled;

struct ImageCase {
    const char* what;
    ButtonState state; // twoImage, checked, mouseOver, pressed, disabled
    ButtonImage expected;
};

// Worth noting: hover wins over disabled, and a checked button shows Down even when disabled. In
// two-image mode only the checked flag matters, as the last row with every flag set shows.
const ImageCase kImageCases[] = {
    { "idle", { false, false, false, false, false }, N },
    { "pointer over", { false, false, true, false, false }, H },
    { "being pressed", { false, false, false, true, false }, D },
    { "pressed with the pointer over it", { false, false, true, true, false }, D },
    { "disabled", { false, false, false, false, true }, X },
    { "disabled under the pointer", { false, false, true, false, true }, H },
    { "checked", { false, true, false, false, false }, D },
    { "checked and disabled", { false, true, false, false, true }, D },
    { "checked under the pointer shows hover", { false, true, true, false, false }, H },
    { "checked, pressed under the pointer", { false, true, true, true, false }, D },
    { "two images, idle", { true, false, false, false, false }, N },
    { "two images, pointer over", { true, false, true, false, false }, N },
    { "two images, being pressed", { true, false, false, true, false }, N },
    { "two images, disabled", { true, false, false, false, true }, N },
    { "two images, checked", { true, true, false, false, false }, D },
    { "two images, checked under the pointer", { true, true, true, true, true }, D },
};

TEST(ButtonImage, FirstMatchingRuleChoosesThePicture)
{
    for (const ImageCase& c : kImageCases)
        EXPECT_EQ(ChooseButtonImage(c.state), c.expected) << c.what;
}

// Every combination of the five flags: in two-image mode the checked flag
// alone decides; otherwise a checked button shows its pressed picture
// unless the pointer is over it, and the disabled picture needs a button
// that is neither checked, pressed nor under the pointer.
TEST(ButtonImage, EveryCombinationOfFlagsKeepsTheCheckedRules)
{
    // Bits 0 to 4 feed the five ButtonState fields in their declared order, so 0 to 31 covers
    // every combination. For example, bits = 20 sets mouseOver and disabled, which must not give
    // the disabled picture.
    for (int bits = 0; bits < 32; ++bits) {
        const auto bit = [bits](int i) { return (bits >> i & 1) != 0; };
        const ButtonState state { bit(0), bit(1), bit(2), bit(3), bit(4) };
        const ButtonImage image = ChooseButtonImage(state);
        // The last branch only checks whether the picture is Disabled, not which of the other
        // pictures is chosen.
        if (state.twoImage)
            EXPECT_EQ(image, state.checked ? D : N) << bits;
        else if (state.checked && !state.mouseOver)
            EXPECT_EQ(image, D) << bits;
        else
            EXPECT_EQ(image == X, state.disabled && !state.pressed && !state.mouseOver) << bits;
    }
}

struct FrameCase {
    const char* what;
    int width;
    int height;
    ButtonImage image;
    PixelRect expected;
};

// Each frame is width / 4, rounded down, and Normal, Hover, Down and Disabled take frames 0 to 3
// from the left. For 403 that gives 100 each, leaving columns 400 to 402 unused; 7 gives 1 each,
// so Hover is x 1 to 2. For 3 every frame is empty, and a negative size gives an all-zero
// rectangle.
const FrameCase kFrameCases[] = {
    { "first frame", 400, 30, N, PixelRect::FromEdges(0, 0, 100, 30) },
    { "hover frame", 400, 30, H, PixelRect::FromEdges(100, 0, 200, 30) },
    { "pressed frame", 400, 30, D, PixelRect::FromEdges(200, 0, 300, 30) },
    { "disabled frame", 400, 30, X, PixelRect::FromEdges(300, 0, 400, 30) },
    { "leftover columns are never shown", 403, 30, X, PixelRect::FromEdges(300, 0, 400, 30) },
    { "odd width", 7, 5, H, PixelRect::FromEdges(1, 0, 2, 5) },
    { "narrower than four columns", 3, 5, D, PixelRect::FromEdges(0, 0, 0, 5) },
    { "empty strip", 0, 0, X, PixelRect::FromEdges(0, 0, 0, 0) },
    { "negative size", -8, -2, H, { 0, 0, 0, 0 } },
};

TEST(StripFrame, QuarterWidthFramesLeftToRight)
{
    for (const FrameCase& c : kFrameCases)
        EXPECT_EQ(StripFrame(c.width, c.height, c.image), c.expected) << c.what;
}

struct StretchCase {
    const char* what;
    int size, length, first, count;
    std::vector<int> expected;
};

// Output pixel i, clipped to 0 to length - 1, shows source pixel i * size / length, rounded down.
// Taking 9 to 12 of 20 over 10 gives 4, 5, 5, 6. In the huge rows 1999999998 * 10 is beyond int,
// yet 9 must come out, so the product has to be formed without int overflow.
const StretchCase kStretchCases[] = {
    { "same size", 4, 4, 0, 4, { 0, 1, 2, 3 } },
    { "doubled", 3, 6, 0, 6, { 0, 0, 1, 1, 2, 2 } },
    { "halved: every other pixel", 6, 3, 0, 3, { 0, 2, 4 } },
    { "uneven stretch rounds down", 3, 7, 0, 7, { 0, 0, 0, 1, 1, 2, 2 } },
    { "a part from the middle", 10, 20, 9, 4, { 4, 5, 5, 6 } },
    { "asked beyond the end", 2, 4, 2, 5, { 1, 1 } },
    { "asked before the start", 2, 4, -2, 3, { 0 } },
    { "empty frame", 0, 4, 0, 4, {} },
    { "empty stretch", 4, 0, 0, 4, {} },
    { "nothing asked", 4, 4, 1, 0, {} },
    { "huge stretch, a little seen", 10, 2000000000, 1999999998, 2, { 9, 9 } },
    { "huge stretch, from its middle", 10, 2000000000, 1000000000, 1, { 5 } },
};

TEST(StretchedPixels, EachPixelShowsOneFramePixelRoundedDown)
{
    for (const StretchCase& c : kStretchCases)
        EXPECT_EQ(StretchedPixels(c.size, c.length, c.first, c.count), c.expected) << c.what;
}

struct FamilyCase {
    const char* what;
    ButtonBehaviour behaviour;
    bool checkedBefore;
    bool checkedAfterRelease;
    bool followsPointer;
};

// A checked check box and a checked option button stop following the pointer. Releasing the option
// button leaves it checked, while releasing a push button leaves its checked state unchanged.
const FamilyCase kFamilyCases[] = {
    { "push button", kPushButton, false, false, true },
    { "push button held down by its owner", kPushButton, true, true, true },
    { "combo button", kComboButton, false, false, true },
    { "check box checks", kCheckBox, false, true, true },
    { "check box unchecks", kCheckBox, true, false, false },
    { "option button checks", kOptionButton, false, true, true },
    { "option button stays checked", kOptionButton, true, true, false },
};

TEST(ButtonFamily, ReleaseAndPointerRulesOfEachMember)
{
    for (const FamilyCase& c : kFamilyCases) {
        EXPECT_EQ(CheckedAfterRelease(c.behaviour.onRelease, c.checkedBefore), c.checkedAfterRelease) << c.what;
        EXPECT_EQ(FollowsPointer(c.behaviour, c.checkedBefore), c.followsPointer) << c.what;
    }
}

// The second argument marks the clicked button, which is never cleared. OPTION_AUDIOSTREAM1 is
// never cleared in its exact spelling, while its lower-case spelling is.
TEST(OptionRule, ClickUnchecksAllButItselfAndTheUngroupedOne)
{
    EXPECT_TRUE(IsClearedByOptionClick("OPTION_A", false));
    EXPECT_FALSE(IsClearedByOptionClick("OPTION_A", true));
    EXPECT_FALSE(IsClearedByOptionClick("OPTION_AUDIOSTREAM1", false));
    EXPECT_FALSE(IsClearedByOptionClick("OPTION_AUDIOSTREAM1", true));
    EXPECT_TRUE(IsClearedByOptionClick("option_audiostream1", false));
}

} // namespace
