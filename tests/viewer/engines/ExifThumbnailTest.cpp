// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/ExifThumbnail.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

void Put16(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    Put16(bytes, at, value & 0xFFFF);
    Put16(bytes, at + 2, value >> 16);
}

// A little-endian EXIF block as a JPEG's APP1 holds it: "Exif\0\0", the
// TIFF header, an empty first directory, a second one that places a
// 6-byte JPEG thumbnail at `offset` (`length` long), and the thumbnail.
std::vector<uint8_t> Exif(uint32_t offset = 34, uint32_t length = 6, uint32_t secondDirectory = 14)
{
    std::vector<uint8_t> bytes = { 'E', 'x', 'i', 'f', 0, 0 };
    std::vector<uint8_t> tiff(40, 0);
    tiff[0] = tiff[1] = 'I';
    Put16(tiff, 2, 42);
    Put32(tiff, 4, 8); // the first directory
    Put16(tiff, 8, 0); // of no entries,
    Put32(tiff, 10, secondDirectory); // then the second:
    Put16(tiff, 14, 2);
    Put16(tiff, 16, 0x0201);
    Put16(tiff, 18, 4);
    Put32(tiff, 20, 1);
    Put32(tiff, 24, offset);
    Put16(tiff, 28, 0x0202);
    Put16(tiff, 30, 4);
    Put32(tiff, 32, 1);
    tiff.resize(46);
    Put32(tiff, 36, length);
    // The thumbnail from byte 40: SOI, then anything.
    tiff[40] = 0xFF;
    tiff[41] = 0xD8;
    bytes.insert(bytes.end(), tiff.begin(), tiff.end());
    return bytes;
}

TEST(ExifThumbnail, IsFoundWhereTheSecondDirectoryPutsItAndNowhereElse)
{
    const std::vector<uint8_t> good = Exif(40, 6);
    const std::span<const uint8_t> found = ExifThumbnail(good);
    ASSERT_EQ(found.size(), 6u);
    EXPECT_EQ(found[0], 0xFF);
    EXPECT_EQ(found[1], 0xD8);

    struct Case {
        const char* name;
        std::vector<uint8_t> exif;
    } const cases[] = {
        { "past the end", Exif(40, 7) },
        { "starting past the end", Exif(4000, 6) },
        { "so long it wraps round", Exif(40, 0xFFFFFFF0u) },
        { "no second directory", Exif(40, 6, 0) },
        { "a second directory past the end", Exif(40, 6, 9000) },
        { "not a JPEG", Exif(36, 6) },
        { "cut inside the second directory", std::vector<uint8_t>(good.begin(), good.begin() + 30) },
        { "nothing", {} },
    };
    for (const Case& c : cases)
        EXPECT_TRUE(ExifThumbnail(c.exif).empty()) << c.name;
}

} // namespace
