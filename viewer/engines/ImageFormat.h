// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string_view>

// The formats the viewer opens. Detection trusts the file's first bytes
// where the format has a signature and the extension only for the formats
// that have none (TGA, WBMP) or share another's (SVG is XML, SVGZ gzip).
enum class ImageFormat {
    Unknown,
    Pdf,
    Psd,
    Jp2, // JPEG 2000 in its box file
    J2k, // raw JPEG 2000 codestream
    Jpeg,
    Pcx,
    Wmf,
    Wbmp,
    Bmp,
    Tiff,
    Tga,
    Gif,
    Pgx,
    SunRaster,
    Pnm,
    Pam, // the P7 member of the PNM family
    Png,
    Ico,
    WebP,
    Heif, // HEIC and the other HEIF brands
    Avif,
    Jxl, // JPEG XL, bare codestream or in its box file
    Svg,
    Svgz, // SVG compressed with gzip
};

namespace ImageFormats {

// How many leading bytes DetectFormat looks at.
constexpr size_t kSignatureBytes = 16;

// `extension` without the dot, any letter case.
ImageFormat DetectFormat(std::span<const unsigned char> head, std::string_view extension);
// The format of the file at `path` by its first bytes (and extension, see
// above); Unknown for a file that cannot be read or is empty.
ImageFormat DetectFileFormat(const std::filesystem::path& path);
// Whether the file is an image the viewer opens, by DetectFileFormat.
inline bool IsImageFile(const std::filesystem::path& path)
{
    return DetectFileFormat(path) != ImageFormat::Unknown;
}

} // namespace ImageFormats
