// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/save/SaveFormat.h"

#include "base/AsciiText.h"

#include <array>

namespace SaveFormats {
namespace {

struct Name {
    std::string_view name;
    SaveFormat format;
};

// Several spellings share a format: JPG and JPEG, TIF and TIFF, JPC and J2K.
constexpr std::array kNames { Name { "BMP", SaveFormat::Bmp }, Name { "JPG", SaveFormat::Jpeg },
    Name { "JPEG", SaveFormat::Jpeg }, Name { "TIF", SaveFormat::Tiff }, Name { "TIFF", SaveFormat::Tiff },
    Name { "PDF", SaveFormat::Pdf }, Name { "WBMP", SaveFormat::Wbmp }, Name { "GIF", SaveFormat::Gif },
    Name { "PCX", SaveFormat::Pcx }, Name { "TGA", SaveFormat::Tga }, Name { "ICO", SaveFormat::Ico },
    Name { "JP2", SaveFormat::Jp2 }, Name { "JPC", SaveFormat::Jpc }, Name { "J2K", SaveFormat::Jpc },
    Name { "RAS", SaveFormat::Ras }, Name { "PGX", SaveFormat::Pgx }, Name { "PNM", SaveFormat::Pnm },
    Name { "PNG", SaveFormat::Png } };

} // namespace

std::optional<SaveFormat> Parse(std::string_view name)
{
    // Blanks are trimmed and case ignored, so " jpg " gives Jpeg; the first matching entry wins.
    const std::string_view trimmed = TrimmedView(name);
    for (const Name& entry : kNames) {
        if (EqualsIgnoringCase(entry.name, trimmed))
            return entry.format;
    }
    return std::nullopt;
}

bool HoldsAllPages(SaveFormat format)
{
    // The other formats are given only one page.
    return format == SaveFormat::Tiff || format == SaveFormat::Pdf || format == SaveFormat::Gif;
}

bool IsOpaque(SaveFormat format)
{
    switch (format) {
    case SaveFormat::Png:
    case SaveFormat::Tiff:
    case SaveFormat::Pdf:
    case SaveFormat::Gif:
    case SaveFormat::Ico:
    case SaveFormat::Tga:
    case SaveFormat::Jp2:
    case SaveFormat::Jpc:
        return false;
    default:
        // Bmp, Jpeg, Wbmp, Pcx, Ras, Pgx and Pnm end here.
        return true;
    }
}

} // namespace SaveFormats
