// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/Orientation.h"

#include "viewer/engines/ExifReader.h"

#include <optional>

namespace Orientations {
namespace {

// The tag number that directory entries are matched against, and the only entry type accepted for
// it: a single unsigned 16-bit value.
constexpr uint16_t kOrientationTag = 0x0112;
constexpr uint16_t kShortType = 3;

} // namespace

// Passes 1 to 8 through as they are. Any other value, 0 or 9 for example, shows the picture as
// stored.
int FromTag(uint32_t value)
{
    return value >= 1 && value <= 8 ? static_cast<int>(value) : kUpright;
}

int FromExif(std::span<const uint8_t> exif)
{
    // Until the byte order is known, no offset or value can be read, so a block whose order cannot
    // be set shows upright.
    CExifReader reader(CExifReader::WithoutJpegPrefix(exif));
    if (!reader.SetOrder())
        return kUpright;
    // Offset 4 of the TIFF header holds where the first directory starts, and that directory opens
    // with a 16-bit count of its entries. An offset the block does not reach gives no value.
    const std::optional<uint32_t> directory = reader.U32(4);
    const std::optional<uint32_t> count = directory ? reader.U16(*directory) : std::nullopt;
    if (!count)
        return kUpright;
    // Each entry is 12 bytes after the 2-byte count: tag, type, count, then the value field. With
    // the directory at 8, entry 1 starts at 8 + 2 + 12 = 22. An entry that runs past the block
    // ends the search as upright.
    for (uint32_t i = 0; i < *count; ++i) {
        const size_t entry = size_t { *directory } + 2 + size_t { i } * 12;
        const std::optional<uint32_t> tag = reader.U16(entry);
        const std::optional<uint32_t> type = reader.U16(entry + 2);
        if (!tag || !type)
            return kUpright;
        if (*tag == kOrientationTag && *type == kShortType) {
            // A 16-bit value sits in the first two bytes of the entry's value field, read in the
            // block's byte order.
            const std::optional<uint32_t> value = reader.U16(entry + 8);
            return value ? FromTag(*value) : kUpright;
        }
    }
    return kUpright;
}

bool SwapsSides(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

// Orientations 5 to 8 swap the sides. A picture shown at 300 x 200 with orientation 6 is stored at
// 200 x 300; swapping again gives back the shown size, which is why Turn can use this in either
// direction.
PixelSize StoredSize(int orientation, PixelSize shown)
{
    return SwapsSides(orientation) ? PixelSize { shown.height, shown.width } : shown;
}

// Maps each edge of the shown part onto the stored picture, so the same pixels are the ones Turn
// reads. With orientation 6, shown 300 x 200 and part x 10..60, y 20..50, the stored size is 200 x
// 300 and the stored part is x 20..50, y 300 - 60 = 240 to 300 - 10 = 290.
PixelRect StoredRect(int orientation, PixelSize shownSize, PixelRect shownPart)
{
    const PixelSize stored = StoredSize(orientation, shownSize);
    const int left = shownPart.x;
    const int top = shownPart.y;
    const int right = shownPart.Right();
    const int bottom = shownPart.Bottom();
    switch (orientation) {
    case 2:
        return PixelRect::FromEdges(stored.width - right, top, stored.width - left, bottom);
    case 3:
        return PixelRect::FromEdges(
            stored.width - right, stored.height - bottom, stored.width - left, stored.height - top);
    case 4:
        return PixelRect::FromEdges(left, stored.height - bottom, right, stored.height - top);
    case 5:
        return PixelRect::FromEdges(top, left, bottom, right);
    case 6:
        return PixelRect::FromEdges(top, stored.height - right, bottom, stored.height - left);
    case 7:
        return PixelRect::FromEdges(
            stored.width - bottom, stored.height - right, stored.width - top, stored.height - left);
    case 8:
        return PixelRect::FromEdges(stored.width - bottom, left, stored.width - top, right);
    default:
        return shownPart;
    }
}

// Goes over every shown pixel and fetches its stored source, so each output pixel is written
// exactly once. With orientation 3 and a stored part of 4 x 3, shown (0, 0) reads stored (3, 2).
void Turn(int orientation, const uint32_t* stored, PixelSize storedSize, size_t storedStride, uint32_t* shown,
    size_t shownStride)
{
    const int w = storedSize.width;
    const int h = storedSize.height;
    const PixelSize shownSize = StoredSize(orientation, storedSize);
    for (int y = 0; y < shownSize.height; ++y) {
        uint32_t* row = shown + static_cast<size_t>(y) * shownStride;
        for (int x = 0; x < shownSize.width; ++x) {
            // Where the stored part keeps the pixel that shows at (x, y).
            int sx = x;
            int sy = y;
            switch (orientation) {
            case 2:
                sx = w - 1 - x;
                break;
            case 3:
                sx = w - 1 - x;
                sy = h - 1 - y;
                break;
            case 4:
                sy = h - 1 - y;
                break;
            case 5:
                sx = y;
                sy = x;
                break;
            case 6:
                sx = y;
                sy = h - 1 - x;
                break;
            case 7:
                sx = w - 1 - y;
                sy = h - 1 - x;
                break;
            case 8:
                sx = w - 1 - y;
                sy = x;
                break;
            default:
                break;
            }
            // Strides count pixels, not bytes, so rows of either picture may be wider than the
            // part.
            row[x] = stored[static_cast<size_t>(sy) * storedStride + static_cast<size_t>(sx)];
        }
    }
}

} // namespace Orientations
