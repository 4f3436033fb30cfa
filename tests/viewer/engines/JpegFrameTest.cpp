// SPDX-License-Identifier: GPL-3.0-or-later
// The JPEG frame reader takes what the viewer needs before decoding (the
// size, the components and their sampling, whether the file is
// progressive or cut off, its colour profile and EXIF) from hand-made
// segments, and gives nothing for a segment that ends before its fields.

#include "tests/viewer/support/TempFile.h"

#include "viewer/engines/JpegFrame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A segment: its marker, its length (which counts itself) and `data`.
Bytes Segment(uint8_t marker, const Bytes& data)
{
    const size_t length = data.size() + 2;
    Bytes segment { 0xFF, marker, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length) };
    segment.insert(segment.end(), data.begin(), data.end());
    return segment;
}

// A frame header of `width` x `height` with one sampling byte a component.
Bytes FrameData(int width, int height, const Bytes& sampling)
{
    Bytes data { 8, static_cast<uint8_t>(height >> 8), static_cast<uint8_t>(height), static_cast<uint8_t>(width >> 8),
        static_cast<uint8_t>(width), static_cast<uint8_t>(sampling.size()) };
    for (size_t i = 0; i < sampling.size(); ++i)
        data.insert(data.end(), { static_cast<uint8_t>(i + 1), sampling[i], 0 });
    return data;
}

// One part of an ICC profile cut into APP2 segments.
Bytes IccPart(int number, int count, const std::string& bytes)
{
    Bytes data { 'I', 'C', 'C', '_', 'P', 'R', 'O', 'F', 'I', 'L', 'E', 0 };
    data.push_back(static_cast<uint8_t>(number));
    data.push_back(static_cast<uint8_t>(count));
    data.insert(data.end(), bytes.begin(), bytes.end());
    return Segment(0xE2, data);
}

// Start of image, `segments`, then a scan's start and the end of image
// (or not, for a file cut off).
Bytes Jpeg(const std::vector<Bytes>& segments, bool ends = true)
{
    Bytes file { 0xFF, 0xD8 };
    for (const Bytes& segment : segments)
        file.insert(file.end(), segment.begin(), segment.end());
    const Bytes scan = Segment(0xDA, { 1, 1, 0, 0, 63, 0 });
    file.insert(file.end(), scan.begin(), scan.end());
    file.insert(file.end(), { 0x12, 0x34, 0x56 });
    if (ends)
        file.insert(file.end(), { 0xFF, 0xD9 });
    return file;
}

std::optional<JpegFrame> ReadFrame(const Bytes& file)
{
    const CTempFile temp(file);
    return JpegFrames::Read(temp.Path());
}

TEST(JpegFrame, TheFrameHeaderGivesSizeComponentsAndTheirCoefficients)
{
    // 4:2:0 colour, 16 x 8: luma 2 x 1 blocks, each chroma 1 x 1.
    const std::optional<JpegFrame> baseline
        = ReadFrame(Jpeg({ Segment(0xC0, FrameData(16, 8, { 0x22, 0x11, 0x11 })) }));
    ASSERT_TRUE(baseline);
    EXPECT_EQ(baseline->width, 16);
    EXPECT_EQ(baseline->height, 8);
    EXPECT_EQ(baseline->components, 3);
    EXPECT_FALSE(baseline->progressive);
    EXPECT_EQ(baseline->coefficientBytes, 4 * 64 * 2);
    EXPECT_FALSE(baseline->cutOff);

    const std::optional<JpegFrame> progressive
        = ReadFrame(Jpeg({ Segment(0xC2, FrameData(300, 200, { 0x11 })) }, false));
    ASSERT_TRUE(progressive);
    EXPECT_TRUE(progressive->progressive);
    EXPECT_EQ(progressive->components, 1);
    EXPECT_EQ(progressive->coefficientBytes, 38 * 25 * 64 * 2);
    EXPECT_TRUE(progressive->cutOff) << "no end of image";
}

TEST(JpegFrame, SegmentsThatEndBeforeTheirFieldsGiveNothingOrArePassedOver)
{
    Bytes threeDeclaredOneGiven = FrameData(16, 16, { 0x11 });
    threeDeclaredOneGiven[5] = 3;
    const struct {
        const char* name;
        Bytes file;
    } refused[] = {
        { "a frame header of three bytes", Jpeg({ Segment(0xC0, { 8, 0, 16 }) }) },
        { "three components declared, one given", Jpeg({ Segment(0xC0, threeDeclaredOneGiven) }) },
        { "an empty frame header", Jpeg({ Segment(0xC0, {}) }) },
        { "a segment longer than the file", Bytes { 0xFF, 0xD8, 0xFF, 0xC0, 0x40, 0x00, 8, 0, 16 } },
        { "no start of image", Bytes { 0xFF, 0xC0, 0, 8, 8, 0, 16, 0, 16, 1 } },
    };
    for (const auto& c : refused)
        EXPECT_FALSE(ReadFrame(c.file)) << c.name;

    // A profile segment too short for its signature, or numbered past its
    // count, is passed over; the frame after it still reads.
    const std::optional<JpegFrame> frame = ReadFrame(
        Jpeg({ Segment(0xE2, { 'I', 'C', 'C' }), IccPart(3, 2, "stray"), Segment(0xC0, FrameData(8, 8, { 0x11 })) }));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->iccProfile.empty());
}

TEST(JpegFrame, AProfileInPartsAndTheExifComeWithTheFrame)
{
    const Bytes exif { 'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42 };
    const std::optional<JpegFrame> frame = ReadFrame(Jpeg({ Segment(0xE1, exif), IccPart(2, 2, "second"),
        IccPart(1, 2, "first-"), Segment(0xC0, FrameData(8, 8, { 0x11 })) }));
    ASSERT_TRUE(frame);
    EXPECT_EQ(std::string(frame->iccProfile.begin(), frame->iccProfile.end()), "first-second");
    EXPECT_EQ(frame->exif, exif);

    const std::optional<JpegFrame> half
        = ReadFrame(Jpeg({ IccPart(1, 2, "first-"), Segment(0xC0, FrameData(8, 8, { 0x11 })) }));
    ASSERT_TRUE(half);
    EXPECT_TRUE(half->iccProfile.empty()) << "a profile with a part missing is no profile";
}

} // namespace
