// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip/ZipSignature.h"

#include "base/ByteCursor.h"
#include "zip/ZipFormat.h"

#include <array>
#include <fstream>

namespace {

// Written at the start of the first disk of a split or spanned archive:
// "PK\x07\x08", or "PK00" when the set turned out to need one disk only.
constexpr std::uint32_t kSplitMarker = zipformat::kDescriptorSignature;
constexpr std::uint32_t kSingleDiskMarker = 0x30304b50;

} // namespace

bool StartsAsZipArchive(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::array<char, 4> start {};
    if (!in.read(start.data(), start.size()))
        return false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(start.data());
    const std::uint32_t signature = CByteCursor(std::span(bytes, start.size())).U32();
    return signature == zipformat::kLocalHeaderSignature || signature == kSplitMarker || signature == kSingleDiskMarker;
}
