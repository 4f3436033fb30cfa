// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/painting/ShapeBitmap.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kMagenta = MakeColorRef(255, 0, 255);
constexpr std::uint32_t kKeyPixel = 0xFFFF00FF;
constexpr std::uint32_t kSkinPixel = 0xFF1E3CC8;

// One row of pixels: '#' is part of the window, '.' has the key colour.
std::vector<std::uint32_t> Row(const std::string& pattern)
{
    std::vector<std::uint32_t> row;
    for (const char c : pattern)
        row.push_back(c == '#' ? kSkinPixel : kKeyPixel);
    return row;
}

struct LayoutCase {
    const char* name;
    BitmapLayout layout;
    // row is a pattern for Row, and bytes is the whole expected output for that single row.
    const char* row;
    std::vector<std::uint8_t> bytes;
};

class ShapeBitmapLayout : public testing::TestWithParam<LayoutCase> { };

// Taking the first rows as an example: with least significant bit first, pixels 0, 2 and 3 set
// bits 0, 2 and 3 of byte 0 (0x0D) and pixel 9 sets bit 1 of byte 1 (0x02), while most significant
// bit first gives 0xB0 and 0x40. A 16- or 32-bit unit with the other byte order reverses the bytes
// within each unit, and the padding, the second layout value, rounds the three bytes of 17 pixels
// up to four.
TEST_P(ShapeBitmapLayout, LaysOutTheRowAsTheServerReadsIt)
{
    const LayoutCase& c = GetParam();
    const std::vector<std::uint32_t> row = Row(c.row);
    const int width = static_cast<int>(row.size());
    // The stride equals the width of this single row, so bytesPerRow is simply the expected byte
    // count.
    const ShapeBitmap shape = BuildShapeBitmap(row.data(), width, 1, width, kMagenta, c.layout);
    EXPECT_EQ(shape.bytesPerRow, c.bytes.size());
    EXPECT_EQ(shape.bits, c.bytes);
}

// Pixels 0, 2, 3 and 9 of ten are part of the window.
const LayoutCase kLayouts[] = {
    { "lsb_bits_bytes", { 8, 8, true, true }, "#.##.....#", { 0x0D, 0x02 } },
    { "msb_bits_bytes", { 8, 8, false, false }, "#.##.....#", { 0xB0, 0x40 } },
    { "lsb_unit32", { 32, 32, true, true }, "#.##.....#", { 0x0D, 0x02, 0x00, 0x00 } },
    { "msb_unit32", { 32, 32, false, false }, "#.##.....#", { 0xB0, 0x40, 0x00, 0x00 } },
    { "lsb_bits_msb_bytes_unit16", { 16, 32, true, false }, "#.##.....#", { 0x02, 0x0D, 0x00, 0x00 } },
    { "msb_bits_lsb_bytes_unit32", { 32, 32, false, true }, "#.##.....#", { 0x00, 0x00, 0x40, 0xB0 } },
    { "pad_beyond_the_unit", { 8, 32, true, true }, "#################", { 0xFF, 0xFF, 0x01, 0x00 } },
    { "exactly_one_pad", { 32, 32, true, true }, "################################", { 0xFF, 0xFF, 0xFF, 0xFF } },
    { "all_cut_out", { 8, 8, true, true }, "...........", { 0x00, 0x00 } },
};

INSTANTIATE_TEST_SUITE_P(Layouts, ShapeBitmapLayout, testing::ValuesIn(kLayouts),
    [](const testing::TestParamInfo<LayoutCase>& row) { return std::string(row.param.name); });

// Whatever the layout, the set bits are exactly the window's pixels: as many
// as there are, and none in the padding; rows follow the stride.
TEST(ShapeBitmap, SetBitsCountTheWindowsPixelsInEveryLayout)
{
    constexpr int kWidth = 61;
    constexpr int kHeight = 9;
    constexpr int kStride = 64;
    // Filling the whole buffer with opaque pixels means that reading past the width in any row
    // would add set bits and break the count below.
    std::vector<std::uint32_t> pixels(kStride * kHeight, kSkinPixel); // the stride's extra words stay opaque
    // A fixed seed keeps the pattern the same on every run.
    std::mt19937 random(7);
    std::size_t opaque = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool cut = random() % 3 == 0;
            // Cut pixels keep only their low 24 bits, so the count also shows that the top byte
            // plays no part in matching the key.
            pixels[static_cast<std::size_t>(y * kStride + x)] = cut ? (kKeyPixel & 0x00FFFFFFu) : kSkinPixel;
            opaque += cut ? 0 : 1;
        }
    }
    for (const LayoutCase& c : kLayouts) {
        const ShapeBitmap shape = BuildShapeBitmap(pixels.data(), kWidth, kHeight, kStride, kMagenta, c.layout);
        ASSERT_EQ(shape.bits.size(), shape.bytesPerRow * kHeight) << c.name;
        // Each row takes a whole number of padding units.
        EXPECT_EQ(shape.bytesPerRow % static_cast<std::size_t>(c.layout.padBits / 8), 0u) << c.name;
        std::size_t set = 0;
        for (const std::uint8_t byte : shape.bits)
            set += static_cast<std::size_t>(std::popcount(byte));
        EXPECT_EQ(set, opaque) << c.name;
    }
}

TEST(ShapeBitmap, WithoutAKeyColourEveryPixelBelongs)
{
    const std::vector<std::uint32_t> row = Row("#..#.");
    const ShapeBitmap shape = BuildShapeBitmap(row.data(), 5, 1, 5, kNoColor, { 8, 8, true, true });
    // With kNoColor all five pixels are set, and bits 0 to 4 give 0x1F.
    EXPECT_EQ(shape.bits, (std::vector<std::uint8_t> { 0x1F }));
}

TEST(ShapeBitmap, NothingToShapeGivesNoBits)
{
    const std::uint32_t pixel = kSkinPixel;
    // Null pixels, zero width or zero height give no bits, even with the default layout.
    EXPECT_TRUE(BuildShapeBitmap(nullptr, 4, 4, 4, kMagenta, {}).bits.empty());
    EXPECT_TRUE(BuildShapeBitmap(&pixel, 0, 1, 1, kMagenta, {}).bits.empty());
    EXPECT_TRUE(BuildShapeBitmap(&pixel, 1, 0, 1, kMagenta, {}).bits.empty());
}

} // namespace
