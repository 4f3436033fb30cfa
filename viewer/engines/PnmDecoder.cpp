// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/PnmDecoder.h"

#include "base/AsciiText.h"
#include "viewer/engines/DecodeLimits.h"
#include "viewer/engines/PremultipliedPixel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

namespace {

// Both sentinels are negative because every number the file can hold is zero or more, so any value
// below zero means that no number was read.
constexpr int64_t kNoNumber = -2;
constexpr int64_t kEndOfFile = -1;
// The cap of 2^40 keeps `value * 10` inside int64, and a clamped side is still far too large for
// FitsStreamedPage, which then refuses it.
constexpr int64_t kLargestNumber = int64_t { 1 } << 40;

} // namespace

CPnmDecoder::CPnmDecoder(std::unique_ptr<CInputFile> file)
    : m_file(std::move(file))
{
}

// The header is parsed here, so a decoder this returns already has its size, kind and raster
// offset set.
std::unique_ptr<CPnmDecoder> CPnmDecoder::Open(const std::filesystem::path& path, std::string& error)
{
    std::unique_ptr<CInputFile> file = CInputFile::Open(path, error);
    if (!file)
        return nullptr;
    std::unique_ptr<CPnmDecoder> decoder(new CPnmDecoder(std::move(file)));
    error = decoder->ParseHeader();
    if (!error.empty())
        return nullptr;
    return decoder;
}

int64_t CPnmDecoder::ReadNumber()
{
    // Spaces and comments may come in any mix. A comment runs to the end of its line, and the line
    // break that ends it is then skipped as space.
    int c = m_file->Byte();
    for (;;) {
        if (c == '#') {
            while (c >= 0 && c != '\n' && c != '\r')
                c = m_file->Byte();
        } else if (c >= 0 && IsAsciiSpace(static_cast<char>(c))) {
            c = m_file->Byte();
        } else {
            break;
        }
    }
    if (c < 0)
        return kEndOfFile;
    if (!std::isdigit(c))
        return kNoNumber;
    // A plain bitmap's samples are single digits that need no space between them.
    if (m_kind == '1' && m_rasterOffset > 0)
        return c - '0';
    int64_t value = 0;
    while (c >= 0 && std::isdigit(c)) {
        // The clamp means a run of digits far past the cap stops growing instead of overflowing.
        value = std::min(value * 10 + (c - '0'), kLargestNumber);
        c = m_file->Byte();
    }
    // The character after a number is its separator (the single one before
    // a raw raster), or the start of a comment.
    if (c == '#')
        m_file->Unread(c);
    return value;
}

std::string CPnmDecoder::ParseHeader()
{
    uint8_t magic[2] = {};
    if (!m_file->Read(magic, 2) || magic[0] != 'P' || magic[1] < '1' || magic[1] > '7')
        return "the file does not start with a Netpbm header";
    m_kind = static_cast<char>(magic[1]);
    // P1 and P4 read only two numbers, so their maximum stays at the 1 given here.
    int64_t values[3] = { 0, 0, 1 }; // width, height, maximum value
    const std::string error = m_kind == '7' ? ParseArbitraryHeader(values) : ParseClassicHeader(values);
    if (!error.empty())
        return error;
    if (!DecodeLimits::FitsStreamedPage(values[0], values[1]))
        return DecodeLimits::SizeError(values[0], values[1]);
    if (values[2] < 1 || values[2] > 65535)
        return "the image declares a maximum value of " + std::to_string(values[2]) + " (1 to 65535 are allowed)";
    m_size = { static_cast<int>(values[0]), static_cast<int>(values[1]) };
    m_maximum = static_cast<uint32_t>(values[2]);
    // Start and SkipRows seek from this offset. Its being nonzero also switches ReadNumber to
    // single-digit P1 samples.
    m_rasterOffset = m_file->Position();
    return {};
}

std::string CPnmDecoder::ParseClassicHeader(int64_t (&values)[3])
{
    const char* names[] = { "width", "height", "maximum value" };
    const int count = m_kind == '1' || m_kind == '4' ? 2 : 3;
    for (int i = 0; i < count; ++i) {
        values[i] = ReadNumber();
        if (values[i] == kEndOfFile)
            return "the file ends inside the Netpbm header";
        if (values[i] == kNoNumber)
            return std::string("the Netpbm header's ") + names[i] + " is not a number";
    }
    // A P1 to P6 pixel has either one sample (bitmap or grey) or three (RGB). Classic kinds never
    // have alpha.
    m_depth = m_kind == '3' || m_kind == '6' ? 3 : 1;
    return {};
}

// The PAM header: lines of a keyword and its value, up to ENDHDR.
std::string CPnmDecoder::ParseArbitraryHeader(int64_t (&values)[3])
{
    std::string tupleType;
    int64_t depth = 0;
    for (;;) {
        std::string line;
        int c = m_file->Byte();
        // Only '\n' ends a line. A '\r' before it stays in `line`, where the stream's extraction
        // takes it as space.
        for (; c >= 0 && c != '\n'; c = m_file->Byte())
            line += static_cast<char>(c);
        if (c < 0)
            return "the file ends inside the PAM header";
        std::istringstream fields(line);
        std::string keyword;
        fields >> keyword;
        if (keyword.empty() || keyword[0] == '#')
            continue;
        if (keyword == "ENDHDR")
            break;
        if (keyword == "TUPLTYPE") {
            fields >> tupleType;
            continue;
        }
        // Unknown keywords match nothing and are passed over. A keyword given twice keeps its last
        // value.
        int64_t* value = keyword == "WIDTH" ? &values[0]
            : keyword == "HEIGHT"           ? &values[1]
            : keyword == "MAXVAL"           ? &values[2]
            : keyword == "DEPTH"            ? &depth
                                            : nullptr;
        if (value && !(fields >> *value))
            return "the PAM header's " + keyword + " is not a number";
    }
    if (depth < 1 || depth > 4)
        return "the PAM declares a depth of " + std::to_string(depth) + " (1 to 4 samples a pixel are shown)";
    m_depth = static_cast<int>(depth);
    // Without a type, the depth says it: grey, grey and alpha, RGB, RGBA.
    m_hasAlpha = tupleType.ends_with("_ALPHA") || (tupleType.empty() && (depth == 2 || depth == 4));
    return {};
}

bool CPnmDecoder::Start(std::string& error)
{
    m_nextRow = 0;
    // Seeking back to the raster lets the same page be decoded again from its first row.
    if (!m_file->Seek(m_rasterOffset)) {
        error = "the file cannot be read";
        return false;
    }
    return true;
}

// Raw rows lie at known offsets: rows above a clip are sought past.
bool CPnmDecoder::SkipRows(int count, uint32_t* scratch, std::string& error)
{
    // Plain rows vary in length, so the base class skips them by reading them.
    if (m_kind <= '3')
        return CRowDecoder::SkipRows(count, scratch, error);
    // The count is clamped to the rows that are left, so skipping past the last row stops at the
    // page's end.
    const int rows = std::min(count, m_size.height - m_nextRow);
    // P4 packs eight pixels to a byte with each row rounded up, so a width of 10 takes 2 bytes. P5
    // to P7 take two bytes a sample when the maximum is above 255.
    const int64_t stride = m_kind == '4' ? (int64_t { m_size.width } + 7) / 8
                                         : int64_t { m_size.width } * m_depth * (m_maximum > 255 ? 2 : 1);
    const int64_t offset = m_rasterOffset + stride * (m_nextRow + rows);
    if (offset > m_file->Size() || !m_file->Seek(offset)) {
        // This counts the rows the file holds whole. With a stride of 100 and 250 raster bytes,
        // the error names row 3.
        const int64_t complete = (m_file->Size() - m_rasterOffset) / stride;
        error = "the file ends inside row " + std::to_string(complete + 1) + " of " + std::to_string(m_size.height);
        return false;
    }
    m_nextRow += rows;
    return true;
}

uint32_t CPnmDecoder::Scaled(uint32_t sample) const
{
    if (m_maximum == 255)
        return sample;
    // The result is rounded to the nearest level, and samples above the maximum count as the
    // maximum. With a maximum of 15, a sample of 7 gives (1785 + 7) / 15 = 119.
    return (std::min(sample, m_maximum) * 255 + m_maximum / 2) / m_maximum;
}

// `count` samples of the next row, as the file stores them (bits are 1 for
// black); false when the file ends first or a plain raster holds something
// other than a number (`m_notNumber`).
bool CPnmDecoder::ReadSamples(int count, uint32_t* samples)
{
    if (m_kind <= '3') {
        for (int i = 0; i < count; ++i) {
            const int64_t value = ReadNumber();
            m_notNumber = value == kNoNumber;
            if (value < 0)
                return false;
            // Plain samples were capped at 2^40 by ReadNumber; here they are capped again to fit
            // 16 bits.
            samples[i] = static_cast<uint32_t>(std::min<int64_t>(value, 65535));
        }
        return true;
    }
    if (m_kind == '4') {
        m_bytes.resize((static_cast<size_t>(count) + 7) / 8);
        if (!m_file->Read(m_bytes.data(), m_bytes.size()))
            return false;
        for (int i = 0; i < count; ++i)
            samples[i] = (m_bytes[static_cast<size_t>(i / 8)] >> (7 - i % 8)) & 1;
        return true;
    }
    const size_t width = m_maximum > 255 ? 2 : 1;
    m_bytes.resize(static_cast<size_t>(count) * width);
    if (!m_file->Read(m_bytes.data(), m_bytes.size()))
        return false;
    for (int i = 0; i < count; ++i) {
        const uint8_t* sample = &m_bytes[static_cast<size_t>(i) * width];
        // Raw 16-bit samples are big-endian, high byte first.
        samples[i] = width == 2 ? uint32_t { sample[0] } << 8 | sample[1] : sample[0];
    }
    return true;
}

bool CPnmDecoder::ReadRow(uint32_t* pixels, std::string& error)
{
    if (m_nextRow >= m_size.height) {
        error = "the page has no more rows";
        return false;
    }
    const int count = m_size.width * m_depth;
    m_samples.resize(static_cast<size_t>(count));
    if (!ReadSamples(count, m_samples.data())) {
        const std::string row = "row " + std::to_string(m_nextRow + 1) + " of " + std::to_string(m_size.height);
        error = m_notNumber ? row + " holds something other than a number" : "the file ends inside " + row;
        return false;
    }
    const bool bitmap = m_kind == '1' || m_kind == '4';
    // Grey, with or without alpha, has fewer than three colour samples. Its one sample stands for
    // red, green and blue alike.
    const bool colour = m_depth - (m_hasAlpha ? 1 : 0) >= 3;
    for (int x = 0; x < m_size.width; ++x) {
        const uint32_t* sample = &m_samples[static_cast<size_t>(x) * m_depth];
        if (bitmap) {
            // A bitmap's 1 is opaque black and its 0 opaque white; Scaled is not applied to them.
            pixels[x] = sample[0] ? 0xFF000000 : 0xFFFFFFFF;
            continue;
        }
        const uint32_t red = Scaled(sample[0]);
        // Alpha is always the pixel's last sample, and PremultipliedPixel multiplies the colours
        // by it.
        pixels[x] = PremultipliedPixel(red, colour ? Scaled(sample[1]) : red, colour ? Scaled(sample[2]) : red,
            m_hasAlpha ? Scaled(sample[m_depth - 1]) : 255);
    }
    ++m_nextRow;
    return true;
}
