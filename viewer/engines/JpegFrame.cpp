// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/JpegFrame.h"

#include "base/ByteCursor.h"
#include "viewer/engines/InputFile.h"

#include <algorithm>

namespace {

// Marker codes, each following an 0xFF byte.
constexpr int kStartOfImage = 0xD8;
constexpr int kApp1 = 0xE1;
constexpr int kApp2 = 0xE2;
constexpr int kEndOfImage = 0xD9;
constexpr int kStartOfScan = 0xDA;
constexpr int kBytesPerBlock = 64 * 2; // 64 coefficients of 16 bits

bool IsFrameHeader(int marker)
{
    // SOF0 to SOF15, except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

int64_t CeilDiv(int64_t value, int64_t divisor)
{
    return (value + divisor - 1) / divisor;
}

// A frame header: sample precision, height, width, then each component's
// identifier, sampling factors and quantisation table. Nothing when the
// segment ends before them.
std::optional<JpegFrame> ParseFrame(int marker, std::span<const uint8_t> data)
{
    // CByteCursor signals a segment that ends too soon with std::out_of_range, which is caught
    // below.
    JpegFrame frame;
    std::vector<uint8_t> sampling;
    try {
        CByteCursor fields(data);
        fields.U8(); // precision
        frame.height = fields.BigU16();
        frame.width = fields.BigU16();
        frame.components = fields.U8();
        for (int i = 0; i < frame.components; ++i) {
            fields.U8(); // identifier
            sampling.push_back(fields.U8());
            fields.U8(); // quantisation table
        }
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
    // Progressive (C2, C6, CA, CE) frames keep every coefficient.
    frame.progressive = (marker & 0x3) == 2;
    // The maxima start at 1, so a factor of 0 in every component still divides by 1.
    int maxH = 1;
    int maxV = 1;
    for (const uint8_t factors : sampling) {
        maxH = std::max(maxH, factors >> 4);
        maxV = std::max(maxV, factors & 0xF);
    }
    for (const uint8_t factors : sampling) {
        const int h = std::max(1, factors >> 4);
        const int v = std::max(1, factors & 0xF);
        // For 4:2:0 at width 1000: luma (h = 2, maxH = 2) covers 1000 pixels, which is 125 block
        // columns. Chroma (h = 1) covers 500 pixels, which rounds up to 63 block columns.
        const int64_t columns = CeilDiv(CeilDiv(int64_t { frame.width } * h, maxH), 8);
        const int64_t rows = CeilDiv(CeilDiv(int64_t { frame.height } * v, maxV), 8);
        frame.coefficientBytes += columns * rows * kBytesPerBlock;
    }
    return frame;
}

// An ICC profile is cut into APP2 segments of "ICC_PROFILE\0", the
// segment's number (from 1) and their count, then its bytes.
class CIccSegments {
public:
    void Add(std::span<const uint8_t> data)
    {
        // sizeof counts the terminating NUL, so all 12 signature bytes, "\0" included, are
        // compared.
        constexpr char kSignature[] = "ICC_PROFILE";
        int number = 0;
        int count = 0;
        std::span<const uint8_t> part;
        try {
            CByteCursor fields(data);
            const std::span<const uint8_t> signature = fields.Take(sizeof kSignature);
            if (!std::equal(signature.begin(), signature.end(), kSignature))
                return;
            number = fields.U8();
            count = fields.U8();
            part = fields.Rest();
        } catch (const std::out_of_range&) {
            return;
        }
        // Count 0 is refused because number must be at least 1. Segments whose count disagrees
        // with the first one accepted are dropped. A repeated number replaces the earlier part.
        if (number < 1 || number > count || (m_count != 0 && count != m_count))
            return;
        m_count = count;
        m_parts.resize(static_cast<size_t>(count));
        m_parts[static_cast<size_t>(number - 1)].assign(part.begin(), part.end());
    }
    // The profile, when every part of it came.
    std::vector<uint8_t> Profile() const
    {
        std::vector<uint8_t> profile;
        // A missing part makes the result empty, and so does having no segments at all.
        for (const std::vector<uint8_t>& part : m_parts) {
            if (part.empty())
                return {};
            profile.insert(profile.end(), part.begin(), part.end());
        }
        return profile;
    }

private:
    int m_count = 0;
    std::vector<std::vector<uint8_t>> m_parts;
};

// Whether the end-of-image marker stands near the end of the file (writers
// may add a little after it).
bool EndsWithEndOfImage(CInputFile& file)
{
    constexpr int64_t kTail = 1024;
    const int64_t start = std::max<int64_t>(0, file.Size() - kTail);
    uint8_t tail[kTail];
    // At most the last kTail bytes are read; a shorter file is read whole.
    const auto length = static_cast<size_t>(file.Size() - start);
    // A tail that cannot be read is not reported as cut off.
    if (!file.Seek(start) || !file.Read(tail, length))
        return true;
    for (size_t i = 0; i + 1 < length; ++i) {
        if (tail[i] == 0xFF && tail[i + 1] == kEndOfImage)
            return true;
    }
    return false;
}

} // namespace

namespace JpegFrames {

std::optional<JpegFrame> Read(const std::filesystem::path& path)
{
    std::string error;
    const std::unique_ptr<CInputFile> file = CInputFile::Open(path, error);
    uint8_t start[2] = {};
    if (!file || !file->Read(start, 2) || start[0] != 0xFF || start[1] != kStartOfImage)
        return std::nullopt;
    CIccSegments profile;
    std::vector<uint8_t> exif;
    for (;;) {
        // Every segment must start with 0xFF; anything else ends the walk with nothing.
        int marker = file->Byte();
        if (marker != 0xFF)
            return std::nullopt;
        while (marker == 0xFF) // fill bytes
            marker = file->Byte();
        // A negative value from Byte ends the walk. Reaching a scan means no frame header came
        // before it.
        if (marker < 0 || marker == kStartOfScan)
            return std::nullopt;
        uint8_t size[2] = {};
        if (!file->Read(size, 2))
            return std::nullopt;
        // The length counts its own two bytes, so 00 11 leaves 15 data bytes. The largest, 65533,
        // fits in bytes.
        const int length = (size[0] << 8 | size[1]) - 2;
        if (length < 0)
            return std::nullopt;
        uint8_t bytes[65536];
        if (!file->Read(bytes, static_cast<size_t>(length)))
            return std::nullopt;
        const std::span<const uint8_t> data(bytes, static_cast<size_t>(length));
        if (marker == kApp2)
            profile.Add(data);
        // Only the first APP1 that starts with "Exif\0\0" is kept. The literal's own terminator is
        // not among the 6 bytes compared.
        if (marker == kApp1 && exif.empty() && data.size() >= 6 && std::equal(bytes, bytes + 6, "Exif\0\0"))
            exif.assign(data.begin(), data.end());
        // The walk stops at the frame header. The profile and EXIF come only from segments before
        // it.
        if (IsFrameHeader(marker)) {
            std::optional<JpegFrame> frame = ParseFrame(marker, data);
            if (frame) {
                frame->iccProfile = profile.Profile();
                frame->exif = std::move(exif);
                // Checked last, because EndsWithEndOfImage moves the file position and the walk is
                // over by then.
                frame->cutOff = !EndsWithEndOfImage(*file);
            }
            return frame;
        }
    }
}

} // namespace JpegFrames
