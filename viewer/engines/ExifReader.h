// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// Little- or big-endian fields of an EXIF block, read within its bounds.
class CExifReader {
public:
    // Holds only a view of the bytes, which must outlive the reader; fields are read little-endian
    // until SetOrder finds a big-endian header.
    explicit CExifReader(std::span<const uint8_t> bytes)
        : m_bytes(bytes)
    {
    }
    // Some writers keep the "Exif\0\0" of a JPEG segment in front.
    static std::span<const uint8_t> WithoutJpegPrefix(std::span<const uint8_t> exif)
    {
        // Only the first five bytes are checked, and six are dropped, so the offsets that follow
        // count from the TIFF header.
        if (exif.size() >= 6 && exif[0] == 'E' && exif[1] == 'x' && exif[2] == 'i' && exif[3] == 'f' && exif[4] == 0)
            return exif.subspan(6);
        return exif;
    }
    bool SetOrder()
    {
        // Eight bytes cover the byte-order mark, the 42 and the offset of the first directory.
        if (m_bytes.size() < 8)
            return false;
        m_littleEndian = m_bytes[0] == 'I' && m_bytes[1] == 'I';
        const bool bigEndian = m_bytes[0] == 'M' && m_bytes[1] == 'M';
        // The 42 is read in the order just chosen; a mark that is neither "II" nor "MM" fails
        // here.
        return (m_littleEndian || bigEndian) && U16(2) == 42;
    }
    std::optional<uint32_t> U16(size_t at) const
    {
        // Any field reaching past the end gives nothing rather than reading outside the bytes.
        if (at + 2 > m_bytes.size())
            return std::nullopt;
        return m_littleEndian ? uint32_t { m_bytes[at] } | uint32_t { m_bytes[at + 1] } << 8
                              : uint32_t { m_bytes[at] } << 8 | uint32_t { m_bytes[at + 1] };
    }
    std::optional<uint32_t> U32(size_t at) const
    {
        const std::optional<uint32_t> first = U16(at);
        const std::optional<uint32_t> second = U16(at + 2);
        if (!first || !second)
            return std::nullopt;
        // Both halves must lie within the bytes; their order follows the header's byte order.
        return m_littleEndian ? *first | *second << 16 : *first << 16 | *second;
    }

    std::span<const uint8_t> Bytes() const { return m_bytes; }

private:
    std::span<const uint8_t> m_bytes;
    bool m_littleEndian = true;
};
