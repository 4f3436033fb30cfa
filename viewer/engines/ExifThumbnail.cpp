// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/ExifThumbnail.h"

#include "viewer/engines/ExifReader.h"

namespace {

// JPEGInterchangeFormat and its length, whose values are offsets and sizes within the TIFF block.
constexpr uint32_t kThumbnailOffsetTag = 0x0201;
constexpr uint32_t kThumbnailLengthTag = 0x0202;
// Each directory entry holds a tag, a type, a count and a four-byte value starting eight bytes in.
constexpr size_t kEntryBytes = 12;

} // namespace

std::span<const uint8_t> ExifThumbnail(std::span<const uint8_t> exif)
{
    const CExifReader reader(CExifReader::WithoutJpegPrefix(exif));
    CExifReader ordered = reader;
    if (!ordered.SetOrder())
        return {};
    // The first directory, then the second, which describes the thumbnail.
    const std::optional<uint32_t> first = ordered.U32(4);
    // The offset of the first directory sits at byte 4; a directory begins with its entry count.
    const std::optional<uint32_t> firstCount = first ? ordered.U16(*first) : std::nullopt;
    if (!firstCount)
        return {};
    // The next directory's offset follows the last entry: a first directory at 8 with 10 entries
    // puts it at 8 + 2 + 120 = 130.
    const std::optional<uint32_t> second = ordered.U32(size_t { *first } + 2 + size_t { *firstCount } * kEntryBytes);
    // An offset of zero means the block has no second directory.
    const std::optional<uint32_t> secondCount = second && *second ? ordered.U16(*second) : std::nullopt;
    if (!secondCount)
        return {};
    std::optional<uint32_t> offset;
    std::optional<uint32_t> length;
    for (uint32_t i = 0; i < *secondCount; ++i) {
        const size_t entry = size_t { *second } + 2 + size_t { i } * kEntryBytes;
        const std::optional<uint32_t> tag = ordered.U16(entry);
        if (!tag)
            return {};
        // The value is read as 32 bits whatever the entry's type says; a tag that comes twice
        // keeps its last value.
        if (*tag == kThumbnailOffsetTag)
            offset = ordered.U32(entry + 8);
        else if (*tag == kThumbnailLengthTag)
            length = ordered.U32(entry + 8);
    }
    const std::span<const uint8_t> bytes = ordered.Bytes();
    // The length is compared with the bytes left after the offset, so the sum of the two is never
    // formed and cannot overflow.
    if (!offset || !length || *length < 4 || *offset > bytes.size() || *length > bytes.size() - *offset)
        return {};
    const std::span<const uint8_t> thumbnail = bytes.subspan(*offset, *length);
    // A JPEG picture, or nothing to show.
    if (thumbnail[0] != 0xFF || thumbnail[1] != 0xD8)
        return {};
    return thumbnail;
}
