#include "viewer/engines/JpegFrame.h"

#include "viewer/engines/InputFile.h"

#include <algorithm>

namespace {

constexpr int kStartOfImage = 0xD8;
constexpr int kApp1 = 0xE1;
constexpr int kApp2 = 0xE2;
constexpr int kEndOfImage = 0xD9;
constexpr int kStartOfScan = 0xDA;
constexpr int kBytesPerBlock = 64 * 2;  // 64 coefficients of 16 bits

bool IsFrameHeader(int marker)
{
    // SOF0 to SOF15, except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

int64_t CeilDiv(int64_t value, int64_t divisor)
{
    return (value + divisor - 1) / divisor;
}

std::optional<JpegFrame> ParseFrame(int marker, const uint8_t* data, int length)
{
    if (length < 6)
        return std::nullopt;
    JpegFrame frame;
    frame.height = data[1] << 8 | data[2];
    frame.width = data[3] << 8 | data[4];
    const int components = data[5];
    frame.components = components;
    if (length < 6 + 3 * components)
        return std::nullopt;
    // Progressive (C2, C6, CA, CE) frames keep every coefficient.
    frame.progressive = (marker & 0x3) == 2;
    int maxH = 1;
    int maxV = 1;
    for (int i = 0; i < components; ++i) {
        maxH = std::max(maxH, data[7 + 3 * i] >> 4);
        maxV = std::max(maxV, data[7 + 3 * i] & 0xF);
    }
    for (int i = 0; i < components; ++i) {
        const int h = std::max(1, data[7 + 3 * i] >> 4);
        const int v = std::max(1, data[7 + 3 * i] & 0xF);
        const int64_t columns = CeilDiv(CeilDiv(int64_t{frame.width} * h, maxH), 8);
        const int64_t rows = CeilDiv(CeilDiv(int64_t{frame.height} * v, maxV), 8);
        frame.coefficientBytes += columns * rows * kBytesPerBlock;
    }
    return frame;
}

// An ICC profile is cut into APP2 segments of "ICC_PROFILE\0", the
// segment's number (from 1) and their count, then its bytes.
class CIccSegments {
public:
    void Add(const uint8_t* data, int length)
    {
        constexpr char kSignature[] = "ICC_PROFILE";
        if (length < 14 || !std::equal(kSignature, kSignature + sizeof kSignature, data))
            return;
        const int number = data[12];
        const int count = data[13];
        if (number < 1 || number > count || (m_count != 0 && count != m_count))
            return;
        m_count = count;
        m_parts.resize(static_cast<size_t>(count));
        m_parts[static_cast<size_t>(number - 1)].assign(data + 14, data + length);
    }
    // The profile, when every part of it came.
    std::vector<uint8_t> Profile() const
    {
        std::vector<uint8_t> profile;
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
    const auto length = static_cast<size_t>(file.Size() - start);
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
        int marker = file->Byte();
        if (marker != 0xFF)
            return std::nullopt;
        while (marker == 0xFF)  // fill bytes
            marker = file->Byte();
        if (marker < 0 || marker == kStartOfScan)
            return std::nullopt;
        uint8_t size[2] = {};
        if (!file->Read(size, 2))
            return std::nullopt;
        const int length = (size[0] << 8 | size[1]) - 2;
        if (length < 0)
            return std::nullopt;
        uint8_t data[65536];
        if (!file->Read(data, static_cast<size_t>(length)))
            return std::nullopt;
        if (marker == kApp2)
            profile.Add(data, length);
        if (marker == kApp1 && exif.empty() && length >= 6 && std::equal(data, data + 6, "Exif\0\0"))
            exif.assign(data, data + length);
        if (IsFrameHeader(marker)) {
            std::optional<JpegFrame> frame = ParseFrame(marker, data, length);
            if (frame) {
                frame->iccProfile = profile.Profile();
                frame->exif = std::move(exif);
                frame->cutOff = !EndsWithEndOfImage(*file);
            }
            return frame;
        }
    }
}

} // namespace JpegFrames
