// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/GifTiming.h"

#include "tests/viewer/support/TempFile.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using Bytes = std::vector<uint8_t>;

// Each int is cut to its low byte, so callers pass byte values already split.
void Append(Bytes& bytes, std::initializer_list<int> more)
{
    for (const int byte : more)
        bytes.push_back(static_cast<uint8_t>(byte));
}

// A 1 x 1 GIF without a global colour table, ready for blocks.
Bytes Header()
{
    Bytes bytes = { 'G', 'I', 'F', '8', '9', 'a' };
    Append(bytes, { 1, 0, 1, 0, 0, 0, 0 });
    return bytes;
}

// A graphic control extension: block size 4, no flags, the delay in hundredths of a second low
// byte first, then transparent index and terminator; 25 becomes bytes 25, 0.
void GraphicControl(Bytes& bytes, int centiseconds)
{
    Append(bytes, { 0x21, 0xF9, 4, 0, centiseconds & 0xFF, centiseconds >> 8, 0, 0 });
}

// An application extension with an 11-byte name and one 3-byte sub-block holding 1 and the repeat
// count, low byte first.
void Loop(Bytes& bytes, int repeats, const char* name = "NETSCAPE2.0")
{
    Append(bytes, { 0x21, 0xFF, 11 });
    for (const char* c = name; *c; ++c)
        bytes.push_back(static_cast<uint8_t>(*c));
    Append(bytes, { 3, 1, repeats & 0xFF, repeats >> 8, 0 });
}

// A picture with a local colour table of two entries and one sub-block of
// LZW data.
void Picture(Bytes& bytes)
{
    // A 1 x 1 image at (0, 0); flag 0x80 adds a local table of two colours, black and white, then
    // minimum code size 2 and one 2-byte sub-block.
    Append(bytes, { 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0x80, 0, 0, 0, 255, 255, 255, 2, 2, 0x4C, 0x01, 0 });
}

TEST(GifTiming, DelaysAndPlaysComeFromTheBlocksBeforeEachPicture)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::vector<int> delays;
        int plays;
    };
    std::vector<Case> cases;
    {
        Bytes b = Header();
        Loop(b, 0);
        GraphicControl(b, 10);
        Picture(b);
        GraphicControl(b, 25);
        Picture(b);
        Picture(b); // without a control block: no delay asked
        b.push_back(0x3B);
        // Hundredths become milliseconds, 10 to 100 and 25 to 250; a repeat count of 0 gives plays
        // 0, for ever.
        cases.push_back({ "looping for ever", b, { 100, 250, 0 }, 0 });
    }
    {
        Bytes b = Header();
        Loop(b, 2, "ANIMEXTS1.0");
        Picture(b);
        Picture(b);
        b.push_back(0x3B);
        // The other application name is read too; two repeats after the first showing make 3
        // plays.
        cases.push_back({ "repeated twice", b, { 0, 0 }, 3 });
    }
    {
        Bytes b = Header();
        GraphicControl(b, 5);
        Picture(b);
        Picture(b);
        // Dropping the last three bytes takes the second picture's data and terminator, so only
        // the first picture, 5 hundredths as 50 ms, is counted.
        b.resize(b.size() - 3); // cut inside the second picture's data
        cases.push_back({ "cut off, no loop block", b, { 50 }, 1 });
    }
    // Input that is not a GIF gives no delays and a single play.
    cases.push_back({ "no GIF at all", Bytes { 'G', 'I' }, {}, 1 });
    for (const Case& c : cases) {
        const CTempFile file(c.bytes);
        const AnimationTiming timing = ReadGifTiming(file.Path(), 100);
        EXPECT_EQ(timing.frameDelaysMs, c.delays) << c.name;
        EXPECT_EQ(timing.plays, c.plays) << c.name;
    }
}

TEST(GifTiming, ShortDelaysShowAsBrowsersShowThem)
{
    AnimationTiming timing { { 0, 10, 20, 500 }, 0 };
    EXPECT_TRUE(timing.IsAnimated());
    // Delays of 0 and 10 ms show as 100 ms, while 20 ms stays; a single frame is not animated.
    EXPECT_EQ(timing.DelayMs(0), 100);
    EXPECT_EQ(timing.DelayMs(1), 100);
    EXPECT_EQ(timing.DelayMs(2), 20);
    EXPECT_EQ(timing.DelayMs(3), 500);
    EXPECT_FALSE((AnimationTiming { { 40 }, 0 }.IsAnimated()));
}

} // namespace
