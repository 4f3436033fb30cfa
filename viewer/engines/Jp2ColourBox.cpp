// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/Jp2ColourBox.h"

#include "viewer/engines/InputFile.h"

#include <memory>
#include <optional>

namespace {

// A profile above 16 MiB is refused instead of being allocated.
constexpr uint64_t kMaxProfileBytes = 16 << 20;
// A colour box of method 2 (restricted) or 3 (any ICC) holds a profile.
constexpr int kRestrictedIcc = 2;
constexpr int kAnyIcc = 3;

struct Box {
    uint32_t type = 0;
    int64_t contentStart = 0;
    int64_t end = 0;
};

// Packs the four letters big-endian, the way BigEndian reads a box type from the file, so
// Type("colr") equals the type read from a "colr" box.
constexpr uint32_t Type(const char (&name)[5])
{
    return uint32_t(uint8_t(name[0])) << 24 | uint32_t(uint8_t(name[1])) << 16 | uint32_t(uint8_t(name[2])) << 8
        | uint32_t(uint8_t(name[3]));
}

uint64_t BigEndian(const uint8_t* bytes, int count)
{
    uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[i];
    return value;
}

// The box that starts at `at`, within a parent that ends at `limit`.
std::optional<Box> ReadBox(CInputFile& file, int64_t at, int64_t limit)
{
    uint8_t head[16];
    // The 8-byte header (length, then type) must fit before the parent's end.
    if (at + 8 > limit || !file.Seek(at) || !file.Read(head, 8))
        return std::nullopt;
    uint64_t length = BigEndian(head, 4);
    int64_t content = at + 8;
    // A length of 1 means a 64-bit length follows the type, and the content then starts 16 bytes
    // in.
    if (length == 1) {
        if (at + 16 > limit || !file.Read(head + 8, 8))
            return std::nullopt;
        length = BigEndian(head + 8, 8);
        content = at + 16;
    } else if (length == 0) {
        length = static_cast<uint64_t>(limit - at); // to the end of its parent
    }
    // The length must cover the box's own header and stay inside the parent. For example, a length
    // of 4 at a plain 8-byte header is refused.
    if (length < static_cast<uint64_t>(content - at) || length > static_cast<uint64_t>(limit - at))
        return std::nullopt;
    return Box { static_cast<uint32_t>(BigEndian(head + 4, 4)), content, at + static_cast<int64_t>(length) };
}

// The first box of `type` among those from `start` to `end`.
std::optional<Box> FindBox(CInputFile& file, int64_t start, int64_t end, uint32_t type)
{
    // Boxes are walked one after another. A box that cannot be read ends the search, since the
    // next one's start is unknown.
    for (int64_t at = start; at < end;) {
        const std::optional<Box> box = ReadBox(file, at, end);
        if (!box)
            return std::nullopt;
        if (box->type == type)
            return box;
        at = box->end;
    }
    return std::nullopt;
}

} // namespace

std::vector<uint8_t> ReadJp2IccProfile(const std::filesystem::path& path)
{
    std::string error;
    const std::unique_ptr<CInputFile> file = CInputFile::Open(path, error);
    if (!file)
        return {};
    // The header box is sought among the top-level boxes of the whole file, and "colr" only within
    // its contents.
    const std::optional<Box> header = FindBox(*file, 0, file->Size(), Type("jp2h"));
    const std::optional<Box> colour
        = header ? FindBox(*file, header->contentStart, header->end, Type("colr")) : std::nullopt;
    // The content must hold at least the method, precedence and approximation bytes.
    if (!colour || colour->end - colour->contentStart < 3)
        return {};
    uint8_t fields[3];
    if (!file->Seek(colour->contentStart) || !file->Read(fields, 3)
        || (fields[0] != kRestrictedIcc && fields[0] != kAnyIcc))
        return {};
    // The rest of the box is the profile. The file already stands just after the three bytes, so
    // no seek is needed before reading it.
    const auto bytes = static_cast<uint64_t>(colour->end - colour->contentStart - 3);
    if (bytes == 0 || bytes > kMaxProfileBytes)
        return {};
    std::vector<uint8_t> profile(bytes);
    return file->Read(profile.data(), profile.size()) ? profile : std::vector<uint8_t>();
}
