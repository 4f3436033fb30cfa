// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/ImageFormat.h"

#include "base/AsciiText.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>

namespace ImageFormats {
namespace {

// A format's magic bytes, matched against the start of the file's head.
struct Signature {
    std::string_view bytes;
    ImageFormat format;
};

using namespace std::string_view_literals;

// Longer signatures before their prefixes.
constexpr std::array kSignatures {
    Signature { "\0\0\0\x0CjP  \r\n\x87\n"sv, ImageFormat::Jp2 },
    Signature { "\0\0\0\x0CJXL \r\n\x87\n"sv, ImageFormat::Jxl },
    Signature { "\xFF\x0A"sv, ImageFormat::Jxl }, // a bare JPEG XL codestream
    Signature { "\x89PNG\r\n\x1A\n"sv, ImageFormat::Png },
    Signature { "\xFF\x4F\xFF\x51"sv, ImageFormat::J2k },
    Signature { "\xFF\xD8\xFF"sv, ImageFormat::Jpeg },
    Signature { "%PDF-"sv, ImageFormat::Pdf },
    Signature { "8BPS"sv, ImageFormat::Psd },
    Signature { "II*\0"sv, ImageFormat::Tiff },
    Signature { "MM\0*"sv, ImageFormat::Tiff },
    Signature { "II+\0"sv, ImageFormat::Tiff }, // BigTIFF
    Signature { "MM\0+"sv, ImageFormat::Tiff },
    Signature { "GIF87a"sv, ImageFormat::Gif },
    Signature { "GIF89a"sv, ImageFormat::Gif },
    Signature { "\xD7\xCD\xC6\x9A"sv, ImageFormat::Wmf }, // placeable metafile
    Signature { "\x59\xA6\x6A\x95"sv, ImageFormat::SunRaster },
    Signature { "PG ML"sv, ImageFormat::Pgx },
    Signature { "PG LM"sv, ImageFormat::Pgx },
    Signature { "\0\0\1\0"sv, ImageFormat::Ico },
    Signature { "BM"sv, ImageFormat::Bmp },
    Signature { "<svg"sv, ImageFormat::Svg },
};

// A head shorter than the signature never matches. Bytes compare as unsigned, and the `sv`
// literals keep their embedded zero bytes in the length.
bool StartsWith(std::span<const unsigned char> head, std::string_view bytes)
{
    return head.size() >= bytes.size()
        && std::equal(bytes.begin(), bytes.end(), head.begin(),
            [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; });
}

// RIFF files carry their kind in bytes 8 to 11.
bool IsWebP(std::span<const unsigned char> head)
{
    // Bytes 4 to 7 (the RIFF size) are not checked; only the "RIFF" tag and the "WEBP" kind must
    // match.
    return StartsWith(head, "RIFF") && head.size() >= 12 && StartsWith(head.subspan(8), "WEBP");
}

// ISO base media files (HEIF, AVIF) start with a box "ftyp" whose major
// brand names the kind.
ImageFormat IsoMediaFormat(std::span<const unsigned char> head)
{
    // The box's size in bytes 0 to 3 is not checked; only the type "ftyp" at byte 4 is.
    if (head.size() < 12 || !StartsWith(head.subspan(4), "ftyp"))
        return ImageFormat::Unknown;
    // The major brand fills bytes 8 to 11, just after the box type.
    const std::string_view brand(reinterpret_cast<const char*>(head.data() + 8), 4);
    if (brand == "avif" || brand == "avis")
        return ImageFormat::Avif;
    constexpr std::array<std::string_view, 8> kHeifBrands { "heic", "heix", "heim", "heis", "hevc", "hevx", "mif1",
        "msf1" };
    return std::find(kHeifBrands.begin(), kHeifBrands.end(), brand) != kHeifBrands.end() ? ImageFormat::Heif
                                                                                         : ImageFormat::Unknown;
}

// SVG is XML: text that starts with '<', after a byte order mark and blanks.
bool StartsAsXml(std::span<const unsigned char> head)
{
    if (StartsWith(head, "\xEF\xBB\xBF"))
        head = head.subspan(3);
    // Only the bytes read are scanned, so a head made only of blanks counts as no XML.
    while (!head.empty() && IsAsciiSpace(static_cast<char>(head.front())))
        head = head.subspan(1);
    return !head.empty() && head.front() == '<';
}

ImageFormat NetpbmFormat(std::span<const unsigned char> head)
{
    // The third byte must be a blank: "P6\n" is Pnm, "P7 " is Pam, and "P8 " or "P6x" is Unknown.
    if (head.size() < 3 || head[0] != 'P' || !IsAsciiSpace(static_cast<char>(head[2])))
        return ImageFormat::Unknown;
    if (head[1] >= '1' && head[1] <= '6')
        return ImageFormat::Pnm;
    return head[1] == '7' ? ImageFormat::Pam : ImageFormat::Unknown;
}

// ZSoft PCX: manufacturer 10, a known version, run-length encoding 0 or 1.
bool LooksLikePcx(std::span<const unsigned char> head)
{
    constexpr std::array<unsigned char, 5> kVersions { 0, 2, 3, 4, 5 };
    return head.size() >= 4 && head[0] == 0x0A
        && std::find(kVersions.begin(), kVersions.end(), head[1]) != kVersions.end() && head[2] <= 1
        && (head[3] == 1 || head[3] == 2 || head[3] == 4 || head[3] == 8);
}

// A metafile without the placeable header: type 1 or 2, header size 9 words.
bool LooksLikeStandardWmf(std::span<const unsigned char> head)
{
    // Read as little-endian 16-bit words: a type of 1 or 2, a header size of 9, then a version of
    // 0x0100 or 0x0300.
    return head.size() >= 6 && (head[0] == 1 || head[0] == 2) && head[1] == 0 && head[2] == 9 && head[3] == 0
        && head[4] == 0 && (head[5] == 1 || head[5] == 3);
}

ImageFormat FromExtension(std::string_view extension)
{
    // Matching is done on the lowered text, so "JPG" and "Jpeg" both match.
    const std::string lower = AsciiLowered(extension);
    struct Entry {
        std::string_view extension;
        ImageFormat format;
    };
    static constexpr std::array kExtensions { Entry { "pdf", ImageFormat::Pdf }, Entry { "psd", ImageFormat::Psd },
        Entry { "jp2", ImageFormat::Jp2 }, Entry { "j2k", ImageFormat::J2k }, Entry { "j2c", ImageFormat::J2k },
        Entry { "jpc", ImageFormat::J2k }, Entry { "jpg", ImageFormat::Jpeg }, Entry { "jpeg", ImageFormat::Jpeg },
        Entry { "jpe", ImageFormat::Jpeg }, Entry { "pcx", ImageFormat::Pcx }, Entry { "wmf", ImageFormat::Wmf },
        Entry { "wbmp", ImageFormat::Wbmp }, Entry { "bmp", ImageFormat::Bmp }, Entry { "dib", ImageFormat::Bmp },
        Entry { "tif", ImageFormat::Tiff }, Entry { "tiff", ImageFormat::Tiff }, Entry { "tga", ImageFormat::Tga },
        Entry { "gif", ImageFormat::Gif }, Entry { "pgx", ImageFormat::Pgx }, Entry { "ras", ImageFormat::SunRaster },
        Entry { "sun", ImageFormat::SunRaster }, Entry { "pnm", ImageFormat::Pnm }, Entry { "pbm", ImageFormat::Pnm },
        Entry { "pgm", ImageFormat::Pnm }, Entry { "ppm", ImageFormat::Pnm }, Entry { "pam", ImageFormat::Pam },
        Entry { "png", ImageFormat::Png }, Entry { "ico", ImageFormat::Ico }, Entry { "svg", ImageFormat::Svg },
        Entry { "svgz", ImageFormat::Svgz } };
    for (const Entry& entry : kExtensions) {
        if (entry.extension == lower)
            return entry.format;
    }
    return ImageFormat::Unknown;
}

} // namespace

ImageFormat DetectFormat(std::span<const unsigned char> head, std::string_view extension)
{
    // The first signature that matches wins. A head shorter than a signature skips it, so a
    // two-byte file "BM" still comes out as Bmp.
    for (const Signature& signature : kSignatures) {
        if (StartsWith(head, signature.bytes))
            return signature.format;
    }
    if (IsWebP(head))
        return ImageFormat::WebP;
    if (const ImageFormat media = IsoMediaFormat(head); media != ImageFormat::Unknown)
        return media;
    if (const ImageFormat netpbm = NetpbmFormat(head); netpbm != ImageFormat::Unknown)
        return netpbm;
    // PCX and standard WMF have no magic string, only plausible field values. They are tried after
    // every signature and container check, so a real signature always takes precedence.
    if (LooksLikePcx(head))
        return ImageFormat::Pcx;
    if (LooksLikeStandardWmf(head))
        return ImageFormat::Wmf;
    // Only the formats without any signature are taken on their name's
    // word: a file called .png that holds no PNG is no supported image.
    const ImageFormat byName = FromExtension(extension);
    // A file named .svg is accepted when it starts as XML, such as "<?xml", which the "<svg"
    // signature does not match.
    if (byName == ImageFormat::Svg && StartsAsXml(head))
        return byName;
    // The two gzip magic bytes are all that is checked; the compressed content is not opened here.
    if (byName == ImageFormat::Svgz && StartsWith(head, "\x1F\x8B"))
        return byName;
    // A file named .tga or .wbmp is taken as such whatever its bytes. Any other name with
    // unmatched bytes, such as photo.png holding no PNG, is Unknown.
    return byName == ImageFormat::Tga || byName == ImageFormat::Wbmp ? byName : ImageFormat::Unknown;
}

ImageFormat DetectFileFormat(const std::filesystem::path& path)
{
    // A file that cannot be opened leaves gcount at 0, so it comes out as Unknown.
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, kSignatureBytes> head {};
    file.read(reinterpret_cast<char*>(head.data()), head.size());
    const auto read = static_cast<std::size_t>(file.gcount());
    if (read == 0)
        return ImageFormat::Unknown;
    // extension() keeps its leading dot. "a.tar.SVGZ" gives "SVGZ", and a name without an
    // extension gives an empty string, which matches no entry.
    std::string extension = path.extension().string();
    if (!extension.empty())
        extension.erase(0, 1);
    return DetectFormat(std::span(head.data(), read), extension);
}

} // namespace ImageFormats
