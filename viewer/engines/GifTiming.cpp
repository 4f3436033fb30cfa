// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/GifTiming.h"

#include "base/ByteCursor.h"
#include "viewer/engines/InputFile.h"

#include <array>
#include <string_view>

namespace {

constexpr int kExtension = 0x21;
constexpr int kPicture = 0x2C;
constexpr int kGraphicControl = 0xF9;
constexpr int kApplication = 0xFF;

// The first two data sub-blocks of a block: an application block's name,
// then its data.
using FirstSubBlocks = std::array<std::vector<uint8_t>, 2>;

// Reads the data sub-blocks up to the empty one that ends them, keeping the
// first two in `kept`. False when the file ends first.
bool ReadSubBlocks(CInputFile& file, FirstSubBlocks* kept = nullptr)
{
    std::size_t count = 0;
    for (int size = file.Byte(); size != 0; size = file.Byte(), ++count) {
        if (size < 0)
            return false;
        std::array<uint8_t, 255> data;
        if (!file.Read(data.data(), static_cast<size_t>(size)))
            return false;
        if (kept && count < kept->size())
            (*kept)[count].assign(data.begin(), data.begin() + size);
    }
    return true;
}

// Passes over a colour table that `flags` announces.
bool SkipColourTable(CInputFile& file, int flags)
{
    if (!(flags & 0x80))
        return true;
    const int64_t bytes = 3 * (int64_t { 2 } << (flags & 7));
    return file.Seek(file.Position() + bytes);
}

// The NETSCAPE2.0 block (ANIMEXTS1.0 is its older twin), with its loop
// sub-block: 1, then the repeat count.
bool IsLoopBlock(const FirstSubBlocks& kept)
{
    const std::string_view name(reinterpret_cast<const char*>(kept[0].data()), kept[0].size());
    return (name == "NETSCAPE2.0" || name == "ANIMEXTS1.0") && kept[1].size() >= 3 && kept[1][0] == 1;
}

} // namespace

AnimationTiming ReadGifTiming(const std::filesystem::path& path, std::size_t maxFrames)
{
    AnimationTiming timing;
    std::string error;
    std::unique_ptr<CInputFile> file = CInputFile::Open(path, error);
    std::array<uint8_t, 13> header;
    if (!file || !file->Read(header.data(), header.size()))
        return timing;
    CByteCursor screen(header);
    screen.Take(10); // signature, version and the screen's size
    if (!SkipColourTable(*file, screen.U8()))
        return timing;
    int pendingDelay = 0;
    while (timing.frameDelaysMs.size() < maxFrames) {
        const int block = file->Byte();
        if (block == kExtension) {
            const int label = file->Byte();
            FirstSubBlocks kept;
            if (!ReadSubBlocks(*file, &kept))
                break;
            CByteCursor data(kept[0]);
            if (label == kGraphicControl && data.Remaining() >= 4) {
                data.U8(); // flags
                pendingDelay = data.U16() * 10;
            } else if (label == kApplication && IsLoopBlock(kept)) {
                CByteCursor loop(kept[1]);
                loop.U8(); // the sub-block's id, 1
                const int repeats = loop.U16();
                timing.plays = repeats == 0 ? 0 : repeats + 1;
            }
            continue;
        }
        if (block != kPicture)
            break; // the trailer, the file's end, or damage
        std::array<uint8_t, 9> descriptor;
        if (!file->Read(descriptor.data(), descriptor.size()))
            break;
        CByteCursor picture(descriptor);
        picture.Take(8); // its place and size
        if (!SkipColourTable(*file, picture.U8()) || file->Byte() < 0 || !ReadSubBlocks(*file))
            break;
        timing.frameDelaysMs.push_back(pendingDelay);
        pendingDelay = 0;
    }
    return timing;
}
