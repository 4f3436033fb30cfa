// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/BmpDecoder.h"

#include "base/ByteCursor.h"
#include "viewer/engines/DecodeLimits.h"
#include "viewer/engines/PremultipliedPixel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr uint32_t kCoreHeaderBytes = 12; // OS/2 1.x: 16-bit sizes, 3-byte palette entries
constexpr uint32_t kOs2HeaderBytes = 64; // OS/2 2.x, which may leave out its last fields (down to 16 bytes)
constexpr uint32_t kShortestOs2HeaderBytes = 16;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint32_t kMaxHeaderBytes = 124; // the version 5 header

enum Compression : uint32_t {
    kRgb = 0,
    kRle8 = 1,
    kRle4 = 2,
    kBitFields = 3,
    kJpeg = 4,
    kPng = 5,
    kAlphaBitFields = 6
};
// A version 5 header says where an embedded ICC profile lies.
constexpr uint32_t kV5HeaderBytes = 124;
constexpr uint32_t kProfileEmbedded = 0x4D424544; // 'MBED'
constexpr uint32_t kMaxProfileBytes = 16 << 20;

// OS/2 2.x gives compressions 3 and 4 meanings of its own.
enum Os2Compression : uint32_t { kOs2Huffman1D = 3, kOs2Rle24 = 4 };

// The headers of Windows' versions are 40, 52, 56, 108 and 124 bytes long;
// OS/2 2.x's are 64, or shorter with their last fields left out.
bool IsOs2InfoHeader(uint32_t infoBytes)
{
    return infoBytes >= kShortestOs2HeaderBytes && infoBytes <= kOs2HeaderBytes && infoBytes != kInfoHeaderBytes
        && infoBytes != 52 && infoBytes != 56;
}

// What the information header says, whichever version it is. OS/2 2.x
// headers may stop after any field; the fields they leave out are 0.
struct InfoHeader {
    int64_t width = 0;
    int64_t height = 0;
    int bits = 0;
    uint32_t compression = kRgb;
    uint32_t colours = 0;
    std::array<uint32_t, 4> masks = {}; // red, green, blue, alpha
    uint32_t colourSpace = 0;
    uint32_t profileOffset = 0; // from the start of the information header
    uint32_t profileBytes = 0;
};

// `info` holds the information header from its size field on, padded with
// zeros to the longest header, with the channel masks that follow a plain
// 40-byte header in place.
InfoHeader ReadInfoHeader(std::span<const uint8_t> info, bool core)
{
    CByteCursor cursor(info);
    cursor.U32(); // the header's size, read before
    InfoHeader header;
    if (core) {
        header.width = cursor.U16();
        header.height = cursor.U16();
        cursor.U16(); // planes
        header.bits = cursor.U16();
        return header;
    }
    header.width = static_cast<int32_t>(cursor.U32());
    header.height = static_cast<int32_t>(cursor.U32());
    cursor.U16(); // planes
    header.bits = cursor.U16();
    header.compression = cursor.U32();
    cursor.Take(12); // the image's size and resolution
    header.colours = cursor.U32();
    cursor.U32(); // the colours that matter
    for (uint32_t& mask : header.masks)
        mask = cursor.U32();
    header.colourSpace = cursor.U32();
    cursor.Take(48); // end points and gamma
    cursor.U32(); // rendering intent
    header.profileOffset = cursor.U32();
    header.profileBytes = cursor.U32();
    return header;
}

// An opaque pixel from a palette entry or pixel stored blue first.
uint32_t Bgr(std::span<const uint8_t> bytes)
{
    return 0xFF000000 | uint32_t { bytes[2] } << 16 | uint32_t { bytes[1] } << 8 | bytes[0];
}

// The value of the bits of `mask` in `pixel`, scaled to 0..255.
uint32_t Channel(uint32_t pixel, uint32_t mask)
{
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const uint64_t maximum = mask >> shift;
    return static_cast<uint32_t>((((pixel & mask) >> shift) * 255 + maximum / 2) / maximum);
}

} // namespace

CBmpDecoder::CBmpDecoder(std::unique_ptr<CInputFile> file)
    : m_file(std::move(file))
{
}

std::unique_ptr<CBmpDecoder> CBmpDecoder::Open(const std::filesystem::path& path, std::string& error)
{
    std::unique_ptr<CInputFile> file = CInputFile::Open(path, error);
    if (!file)
        return nullptr;
    std::unique_ptr<CBmpDecoder> decoder(new CBmpDecoder(std::move(file)));
    error = decoder->ParseHeaders();
    if (!error.empty())
        return nullptr;
    return decoder;
}

std::string CBmpDecoder::ParseHeaders()
{
    uint8_t fileHeader[kFileHeaderBytes + 4];
    if (!m_file->Read(fileHeader, sizeof fileHeader))
        return "the file ends inside the BMP header";
    CByteCursor fileCursor(fileHeader);
    if (fileCursor.U8() != 'B' || fileCursor.U8() != 'M')
        return "the file does not start with a BMP header";
    fileCursor.Take(8); // the file's size and two reserved fields
    const uint32_t dataOffset = fileCursor.U32();
    const uint32_t infoBytes = fileCursor.U32();
    const bool os2 = IsOs2InfoHeader(infoBytes);
    const bool core = infoBytes == kCoreHeaderBytes;
    if (!core && !os2 && (infoBytes < kInfoHeaderBytes || infoBytes > kMaxHeaderBytes))
        return "the BMP declares an information header of " + std::to_string(infoBytes) + " bytes, which no BMP has";
    std::array<uint8_t, kMaxHeaderBytes> info = {};
    std::copy_n(fileHeader + kFileHeaderBytes, 4, info.begin());
    if (!m_file->Read(info.data() + 4, infoBytes - 4))
        return "the file ends inside the BMP header";
    InfoHeader header = ReadInfoHeader(info, core);
    const int64_t width = header.width;
    int64_t height = header.height;
    uint32_t compression = header.compression;
    m_bits = header.bits;
    m_bottomUp = height > 0;
    height = height < 0 ? -height : height;
    if (!DecodeLimits::FitsStreamedPage(width, height))
        return DecodeLimits::SizeError(width, height);
    m_size = { static_cast<int>(width), static_cast<int>(height) };

    int64_t headerEnd = kFileHeaderBytes + infoBytes;
    if (os2 && compression == kOs2Huffman1D)
        return "the BMP is an OS/2 bitmap compressed with Huffman 1D (fax) coding, which is not supported";
    if (os2 && compression == kOs2Rle24) {
        if (m_bits != 24)
            return "the BMP is an OS/2 bitmap that declares RLE24 compression for " + std::to_string(m_bits)
                + "-bit pixels";
        compression = kRgb;
        m_coding = Coding::Rle24;
    }
    switch (compression) {
    case kRgb:
        if (m_coding == Coding::Rle24 && !m_bottomUp)
            return "the BMP is stored top-down, which RLE compression does not allow";
        if (m_bits == 16)
            m_masks = { 0x7C00, 0x03E0, 0x001F, 0 };
        else if (m_bits == 24 || m_bits == 32)
            m_masks = { 0xFF0000, 0x00FF00, 0x0000FF, 0 }; // the fourth byte is not alpha in a plain BMP
        break;
    case kBitFields:
    case kAlphaBitFields: {
        if (m_bits != 16 && m_bits != 32)
            return "the BMP declares channel masks for " + std::to_string(m_bits) + "-bit pixels";
        const int maskCount = compression == kAlphaBitFields || infoBytes >= 56 ? 4 : 3;
        if (infoBytes == kInfoHeaderBytes) {
            // The masks follow a plain information header.
            if (!m_file->Read(info.data() + kInfoHeaderBytes, static_cast<size_t>(maskCount) * 4))
                return "the file ends inside the BMP channel masks";
            headerEnd += maskCount * 4;
            header = ReadInfoHeader(info, core);
        }
        m_masks = { header.masks[0], header.masks[1], header.masks[2], maskCount == 4 ? header.masks[3] : 0 };
        if (m_masks.red == 0 && m_masks.green == 0 && m_masks.blue == 0)
            return "the BMP declares channel masks that select no colour";
        break;
    }
    case kRle8:
    case kRle4:
        if (m_bits != (compression == kRle8 ? 8 : 4))
            return "the BMP declares " + std::string(compression == kRle8 ? "RLE8" : "RLE4") + " compression for "
                + std::to_string(m_bits) + "-bit pixels";
        if (!m_bottomUp)
            return "the BMP is stored top-down, which RLE compression does not allow";
        m_coding = compression == kRle8 ? Coding::Rle8 : Coding::Rle4;
        break;
    case kJpeg:
    case kPng:
        return "the BMP holds a JPEG or PNG image, which is not supported";
    default:
        return "the BMP declares compression " + std::to_string(compression) + ", which is unknown";
    }
    // 2 bits a pixel come from OS/2 2.x and Windows CE.
    if (m_bits != 1 && m_bits != 2 && m_bits != 4 && m_bits != 8 && m_bits != 16 && m_bits != 24 && m_bits != 32)
        return "the BMP declares " + std::to_string(m_bits) + " bits a pixel, which no BMP uses";

    if (m_bits <= 8) {
        const uint32_t most = 1u << m_bits;
        const int entryBytes = infoBytes == kCoreHeaderBytes ? 3 : 4;
        uint32_t count = header.colours == 0 || header.colours > most ? most : header.colours;
        // Writers that leave out unused entries say so only by where the
        // pixels start.
        if (dataOffset > headerEnd)
            count = std::min<uint32_t>(count, static_cast<uint32_t>((dataOffset - headerEnd) / entryBytes));
        std::vector<uint8_t> entries(static_cast<size_t>(count) * entryBytes);
        if (!m_file->Seek(headerEnd) || !m_file->Read(entries.data(), entries.size()))
            return "the file ends inside the BMP palette";
        m_palette.resize(most, 0xFF000000);
        CByteCursor cursor(entries);
        for (uint32_t index = 0; index < count; ++index)
            m_palette[index] = Bgr(cursor.Take(static_cast<size_t>(entryBytes)));
        headerEnd += static_cast<int64_t>(entries.size());
    }
    // Some writers leave the offset at 0; the pixels then follow the headers.
    m_pixelOffset = dataOffset >= headerEnd ? dataOffset : headerEnd;
    if (m_pixelOffset >= m_file->Size())
        return "the file ends before the BMP's pixels begin";
    if (infoBytes >= kV5HeaderBytes && header.colourSpace == kProfileEmbedded)
        ReadProfile(kFileHeaderBytes + int64_t { header.profileOffset }, header.profileBytes);
    return {};
}

void CBmpDecoder::ReadProfile(int64_t offset, uint32_t bytes)
{
    // A profile that is not where it is said to be is passed over: the
    // pixels are there all the same.
    if (bytes == 0 || bytes > kMaxProfileBytes || offset + bytes > m_file->Size())
        return;
    std::vector<uint8_t> profile(bytes);
    if (m_file->Seek(offset) && m_file->Read(profile.data(), profile.size()))
        m_profile = std::move(profile);
}

bool CBmpDecoder::Start(std::string& error)
{
    m_nextRow = 0;
    m_penX = 0;
    m_skippedRows = 0;
    m_rleEnded = false;
    if (!m_file->Seek(m_pixelOffset)) {
        error = "the file cannot be read";
        return false;
    }
    return true;
}

std::string CBmpDecoder::EndsInside() const
{
    const int row = m_bottomUp ? m_size.height - m_nextRow : m_nextRow + 1;
    return "the file ends inside row " + std::to_string(row) + " of " + std::to_string(m_size.height);
}

bool CBmpDecoder::ReadRow(uint32_t* pixels, std::string& error)
{
    if (m_nextRow >= m_size.height) {
        error = "the page has no more rows";
        return false;
    }
    const bool read = m_coding == Coding::Plain ? ReadPlainRow(pixels) : ReadRleRow(pixels);
    if (!read) {
        error = EndsInside();
        return false;
    }
    ++m_nextRow;
    return true;
}

size_t CBmpDecoder::PlainStride() const
{
    return (static_cast<size_t>(m_size.width) * static_cast<size_t>(m_bits) + 31) / 32 * 4;
}

// Uncompressed rows lie at known offsets: rows above a clip are sought past.
bool CBmpDecoder::SkipRows(int count, uint32_t* scratch, std::string& error)
{
    if (m_coding != Coding::Plain)
        return CRowDecoder::SkipRows(count, scratch, error);
    const int rows = std::min(count, m_size.height - m_nextRow);
    const int64_t offset = m_pixelOffset + static_cast<int64_t>(PlainStride()) * (m_nextRow + rows);
    if (offset > m_file->Size() || !m_file->Seek(offset)) {
        const int64_t complete = (m_file->Size() - m_pixelOffset) / static_cast<int64_t>(PlainStride());
        m_nextRow = static_cast<int>(std::min<int64_t>(complete, m_nextRow + rows));
        error = EndsInside();
        return false;
    }
    m_nextRow += rows;
    return true;
}

bool CBmpDecoder::ReadPlainRow(uint32_t* pixels)
{
    const size_t stride = PlainStride();
    m_bytes.resize(stride);
    if (!m_file->Read(m_bytes.data(), stride))
        return false;
    const uint8_t* bytes = m_bytes.data();
    const int width = m_size.width;
    switch (m_bits) {
    case 1:
    case 2:
    case 4:
    case 8: {
        const int perByte = 8 / m_bits;
        const uint32_t mask = (1u << m_bits) - 1;
        for (int x = 0; x < width; ++x) {
            const int shift = 8 - m_bits * (x % perByte + 1);
            pixels[x] = m_palette[(bytes[x / perByte] >> shift) & mask];
        }
        break;
    }
    case 24:
        for (int x = 0; x < width; ++x, bytes += 3)
            pixels[x] = Bgr({ bytes, 3 });
        break;
    default: {
        CByteCursor cursor(m_bytes);
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = m_bits == 16 ? cursor.U16() : cursor.U32();
            pixels[x] = PremultipliedPixel(Channel(pixel, m_masks.red), Channel(pixel, m_masks.green),
                Channel(pixel, m_masks.blue), m_masks.alpha ? Channel(pixel, m_masks.alpha) : 255);
        }
        break;
    }
    }
    return true;
}

// One stored row of an RLE stream. Runs and literal spans past the row's
// end are read but not drawn; a move may carry the pen over rows, which then
// stay blank; after the end of the stream every row is blank.
bool CBmpDecoder::ReadRleRow(uint32_t* pixels)
{
    const int width = m_size.width;
    // RLE24 has no palette; what it skips is black.
    const uint32_t blank = m_palette.empty() ? 0xFF000000 : m_palette[0];
    std::fill(pixels, pixels + width, blank);
    if (m_rleEnded)
        return true;
    if (m_skippedRows > 0) {
        --m_skippedRows;
        return true;
    }
    const bool four = m_coding == Coding::Rle4;
    const bool direct = m_coding == Coding::Rle24;
    const auto put = [&](uint32_t colour) {
        if (m_penX < width)
            pixels[m_penX] = colour;
        m_penX = std::min(m_penX + 1, width);
    };
    const auto entry = [&](int index) { return m_palette[static_cast<size_t>(index)]; };
    for (;;) {
        const int count = m_file->Byte();
        if (count > 0 && direct) {
            uint8_t run[3];
            if (!m_file->Read(run, sizeof run))
                return false;
            for (int i = 0; i < count && m_penX < width; ++i)
                put(Bgr(run));
            continue;
        }
        const int value = m_file->Byte();
        if (value < 0)
            return false;
        if (count > 0) {
            for (int i = 0; i < count && m_penX < width; ++i)
                put(entry(four ? (i % 2 == 0 ? value >> 4 : value & 0xF) : value));
            continue;
        }
        if (value == 0) { // end of the row
            m_penX = 0;
            return true;
        }
        if (value == 1) { // end of the picture
            m_rleEnded = true;
            return true;
        }
        if (value == 2) { // move right and down
            const int right = m_file->Byte();
            const int down = m_file->Byte();
            if (down < 0)
                return false;
            m_penX = std::min(m_penX + right, width);
            if (down > 0) {
                m_skippedRows = down - 1;
                return true;
            }
            continue;
        }
        // A literal span of `value` pixels, padded to 16 bits.
        const int bytes = direct ? 3 * value : four ? (value + 1) / 2 : value;
        m_bytes.resize(static_cast<size_t>(bytes + bytes % 2));
        if (!m_file->Read(m_bytes.data(), m_bytes.size()))
            return false;
        for (int i = 0; i < value; ++i) {
            if (direct)
                put(Bgr({ &m_bytes[static_cast<size_t>(3 * i)], 3 }));
            else
                put(entry(four ? (i % 2 == 0 ? m_bytes[i / 2] >> 4 : m_bytes[i / 2] & 0xF) : m_bytes[i]));
        }
    }
}
