// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/ApngStructure.h"

#include "base/ByteCursor.h"
#include "viewer/engines/InputFile.h"

#include <array>
#include <cstring>
#include <string_view>
#include <zlib.h>

namespace {

// The eight bytes every PNG file starts with: ReadAnimation requires them, and FramePng writes
// them at the start of each frame's own file.
constexpr std::array<uint8_t, 8> kSignature = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
// The largest chunk length accepted; IHDR's width and height are held to it as well, which keeps
// both within int when cast.
constexpr uint32_t kMaxChunkLength = 0x7FFFFFFF;
// IHDR data is width and height (four bytes each) and then five one-byte fields, which FramePng
// copies from offset 8 on.
constexpr uint32_t kHeaderLength = 13;
// Sequence number, width, height, x and y at four bytes each, two two-byte delay parts, then one
// byte each for dispose and blend.
constexpr uint32_t kFrameControlLength = 26;
// A palette is at most 256 entries of three bytes; its alphas one byte each.
constexpr uint32_t kMaxColourChunkLength = 768;
// A delay denominator of 0 is read as 100, so the numerator counts hundredths of a second.
constexpr int kDelayDenominatorForZero = 100;

struct ChunkHead {
    uint32_t length = 0;
    std::array<char, 4> type {};

    bool Is(std::string_view name) const { return std::string_view(type.data(), type.size()) == name; }
};

// Reads the eight bytes at the file's current position, leaving it at the chunk's data; false when
// the file ends first or the length is too large.
bool ReadHead(CInputFile& file, ChunkHead& head)
{
    std::array<uint8_t, 8> bytes;
    if (!file.Read(bytes.data(), bytes.size()))
        return false;
    CByteCursor cursor(bytes);
    head.length = cursor.BigU32();
    std::memcpy(head.type.data(), cursor.Take(4).data(), 4);
    return head.length <= kMaxChunkLength;
}

// An empty result means the read failed; callers ask only for non-zero lengths, so a real chunk
// never comes back empty.
std::vector<uint8_t> ReadData(CInputFile& file, uint32_t length)
{
    std::vector<uint8_t> data(length);
    if (!file.Read(data.data(), data.size()))
        data.clear();
    return data;
}

// Most significant byte first: 0x0102 becomes 00 00 01 02.
void PutBigU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (const int shift : { 24, 16, 8, 0 })
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// A `crc` of 0 starts a new checksum; a previous result passed in continues it over more bytes.
uint32_t Crc(std::span<const uint8_t> bytes, uint32_t crc = 0)
{
    return static_cast<uint32_t>(crc32(crc, bytes.data(), static_cast<uInt>(bytes.size())));
}

// The CRC covers the type and the data but not the length, so the type's position is noted before
// it is appended.
void PutChunk(std::vector<uint8_t>& out, std::string_view type, std::span<const uint8_t> data)
{
    PutBigU32(out, static_cast<uint32_t>(data.size()));
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBigU32(out, Crc(std::span(out).subspan(typeStart)));
}

// The frame an fcTL chunk describes, without its data; nothing when it
// does not fit `canvas` or names ops that do not exist.
std::optional<ApngFrame> ReadFrameControl(std::span<const uint8_t> data, PixelSize canvas)
{
    CByteCursor cursor(data);
    cursor.BigU32(); // the sequence number: chunks are taken in file order
    // Held in 64 bits so that x + width cannot wrap: x = 0xFFFFFFFF with width 1 sums to 2^32 and
    // fails the canvas test.
    const int64_t width = cursor.BigU32();
    const int64_t height = cursor.BigU32();
    const int64_t x = cursor.BigU32();
    const int64_t y = cursor.BigU32();
    const int delayNumerator = cursor.BigU16();
    const int delayDenominator = cursor.BigU16();
    const uint8_t dispose = cursor.U8();
    const uint8_t blend = cursor.U8();
    // Dispose values above 2 and blend values above 1 have no enum member and are refused here.
    if (width == 0 || height == 0 || x + width > canvas.width || y + height > canvas.height || dispose > 2 || blend > 1)
        return std::nullopt;
    ApngFrame frame;
    frame.placement.rect
        = { static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height) };
    frame.placement.dispose = static_cast<ApngPlacement::Dispose>(dispose);
    frame.placement.blend = static_cast<ApngPlacement::Blend>(blend);
    const int denominator = delayDenominator == 0 ? kDelayDenominatorForZero : delayDenominator;
    // Rounded to the nearest millisecond: 1/3 s gives (1000 + 1) / 3 = 333; the largest numerator,
    // 65535 × 1000, still fits int.
    frame.delayMs = (delayNumerator * 1000 + denominator / 2) / denominator;
    return frame;
}

} // namespace

// One delay per frame, in frame order.
AnimationTiming ApngAnimation::Timing() const
{
    AnimationTiming timing;
    for (const ApngFrame& frame : frames)
        timing.frameDelaysMs.push_back(frame.delayMs);
    timing.plays = plays;
    return timing;
}

std::vector<ApngPlacement> ApngAnimation::Placements() const
{
    std::vector<ApngPlacement> placements;
    for (const ApngFrame& frame : frames)
        placements.push_back(frame.placement);
    return placements;
}

namespace ApngFiles {

std::optional<ApngAnimation> ReadAnimation(CInputFile& file)
{
    std::array<uint8_t, 8> signature;
    // Seeking to 0 first makes the result independent of where the file was left.
    if (!file.Seek(0) || !file.Read(signature.data(), signature.size()) || signature != kSignature)
        return std::nullopt;
    ApngAnimation animation;
    std::size_t framesAnnounced = 0;
    bool pixelsSeen = false; // an IDAT chunk has been passed
    bool stillIsFirstFrame = false; // an fcTL came before the IDAT chunks
    std::optional<ApngFrame> frame; // the frame whose data is being gathered
    // A frame that gathered no data chunks is dropped, so an fcTL not followed by IDAT or fdAT
    // adds no frame.
    const auto endFrame = [&] {
        if (frame && !frame->data.empty())
            animation.frames.push_back(std::move(*frame));
        frame.reset();
    };
    // `offset` always points at the next chunk's length field; a failed seek ends the walk.
    for (int64_t offset = signature.size(); file.Seek(offset);) {
        ChunkHead head;
        // A chunk that breaks off with the file is not taken.
        if (!ReadHead(file, head) || offset + 12 + int64_t { head.length } > file.Size())
            break;
        // The CRC covers the type, so this is where FramePng later rereads the chunk from.
        const int64_t typeOffset = offset + 4;
        // 12 is the length, type and CRC fields; the offset moves past the data before it is read,
        // so chunks that are not taken need no read.
        offset += 12 + int64_t { head.length };
        const bool first = animation.header.empty();
        // IHDR must come first and only once: any other first chunk, or a second IHDR, gives
        // nothing.
        if (first != head.Is("IHDR"))
            return std::nullopt;
        if (head.Is("IHDR")) {
            // A length other than 13 gives an empty header, which the next test refuses.
            animation.header = head.length == kHeaderLength ? ReadData(file, head.length) : std::vector<uint8_t> {};
            if (animation.header.empty())
                return std::nullopt;
            CByteCursor cursor(animation.header);
            const uint32_t width = cursor.BigU32();
            const uint32_t height = cursor.BigU32();
            if (width == 0 || height == 0 || width > kMaxChunkLength || height > kMaxChunkLength)
                return std::nullopt;
            animation.canvas = { static_cast<int>(width), static_cast<int>(height) };
        } else if (head.Is("acTL") && !pixelsSeen && head.length == 8) {
            const std::vector<uint8_t> data = ReadData(file, head.length);
            if (data.empty())
                break;
            CByteCursor cursor(data);
            // The frame count is capped at kMaxFrames and the play count at INT32_MAX; a later
            // acTL before the pixels replaces both.
            framesAnnounced = std::min<std::size_t>(cursor.BigU32(), kMaxFrames);
            animation.plays = static_cast<int>(std::min<uint32_t>(cursor.BigU32(), INT32_MAX));
        } else if ((head.Is("PLTE") || head.Is("tRNS")) && !pixelsSeen && head.length <= kMaxColourChunkLength) {
            const std::size_t start = animation.colourChunks.size();
            animation.colourChunks.resize(start + 12 + head.length);
            // The whole chunk, from its length field to its CRC, is reread; the next pass seeks to
            // `offset`, so where this read leaves the file does not matter.
            if (!file.Seek(typeOffset - 4) || !file.Read(animation.colourChunks.data() + start, 12 + head.length))
                break;
        } else if (head.Is("fcTL") && head.length == kFrameControlLength && framesAnnounced > 0) {
            const std::vector<uint8_t> data = ReadData(file, head.length);
            // The frame under way ends before anything else, so it is kept even when this fcTL
            // stops the walk.
            endFrame();
            // Reaching the announced count stops the walk before a further frame is started.
            if (data.empty() || animation.frames.size() == framesAnnounced)
                break;
            frame = ReadFrameControl(data, animation.canvas);
            // An fcTL before any IDAT makes the still picture frame 0.
            stillIsFirstFrame = !pixelsSeen;
            // The still picture as a frame covers the whole canvas.
            if (!frame || (stillIsFirstFrame && frame->placement.rect.Size() != animation.canvas))
                break;
        } else if (head.Is("IDAT")) {
            // An animation is announced before the pixels: a still PNG ends
            // here, without a walk over the rest of it.
            if (framesAnnounced == 0)
                return std::nullopt;
            // IDAT belongs to a frame only when its fcTL came before the pixels; otherwise the
            // still picture stays out of the animation.
            if (frame && stillIsFirstFrame)
                frame->data.push_back({ typeOffset, head.length, false });
            pixelsSeen = true;
        } else if (head.Is("fdAT") && head.length > 4 && pixelsSeen && frame) {
            frame->data.push_back({ typeOffset, head.length, true });
        } else if (head.Is("IEND")) {
            break;
        }
    }
    // The last frame is ended here, as no fcTL follows it.
    endFrame();
    if (framesAnnounced == 0 || animation.frames.empty())
        return std::nullopt;
    // Trims the frames to the announced count.
    if (animation.frames.size() > framesAnnounced)
        animation.frames.resize(framesAnnounced);
    return animation;
}

bool FramePng(
    CInputFile& file, const ApngAnimation& animation, std::size_t index, std::vector<uint8_t>& png, std::string& error)
{
    // `at` throws std::out_of_range for an index past the frames.
    const ApngFrame& frame = animation.frames.at(index);
    png.assign(kSignature.begin(), kSignature.end());
    std::vector<uint8_t> header;
    PutBigU32(header, static_cast<uint32_t>(frame.placement.rect.width));
    PutBigU32(header, static_cast<uint32_t>(frame.placement.rect.height));
    // The five fields after width and height come from the file's own header, which ReadAnimation
    // has held to 13 bytes.
    header.insert(header.end(), animation.header.begin() + 8, animation.header.end());
    PutChunk(png, "IHDR", header);
    // The colour chunks go in unchanged, with their own lengths and CRCs.
    png.insert(png.end(), animation.colourChunks.begin(), animation.colourChunks.end());
    std::vector<uint8_t> chunk;
    for (const ApngFrame::DataChunk& data : frame.data) {
        // The type, the data and the CRC over both.
        chunk.resize(4 + std::size_t { data.length } + 4);
        // Type, data and CRC come in one read from the recorded type offset.
        if (!file.Seek(data.typeOffset) || !file.Read(chunk.data(), chunk.size())) {
            error = "the file cannot be read";
            return false;
        }
        const std::span<const uint8_t> covered = std::span<const uint8_t>(chunk).first(4 + data.length);
        CByteCursor crc(std::span<const uint8_t>(chunk).last(4));
        if (Crc(covered) != crc.BigU32()) {
            error = "the PNG data is damaged: a checksum of frame " + std::to_string(index + 1) + " does not match";
            return false;
        }
        // IDAT loses only its type; fdAT also loses its sequence number, so a 100-byte fdAT
        // becomes a 96-byte IDAT with a new CRC.
        PutChunk(png, "IDAT", covered.subspan(data.isFrameData ? 8 : 4));
    }
    PutChunk(png, "IEND", {});
    return true;
}

} // namespace ApngFiles
