// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/ImageFormat.h"

#include "tests/viewer/support/TempFile.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Wraps the string as a byte span, so a head may hold zero bytes: the "s" literals keep every
// embedded zero, where a plain character pointer would end at the first one.
ImageFormat Detect(const std::string& head, const char* extension)
{
    return ImageFormats::DetectFormat({ reinterpret_cast<const unsigned char*>(head.data()), head.size() }, extension);
}

using namespace std::string_literals;

// Each head is tried under a neutral extension and under "png", so a signature has to decide even
// when the name points to another format.
TEST(ImageFormat, SignaturesDecideWhateverTheExtensionSays)
{
    struct Case {
        const char* name;
        std::string head;
        ImageFormat format;
    } const cases[] = {
        { "PDF", "%PDF-1.7\n"s, ImageFormat::Pdf },
        { "Photoshop", "8BPS\0\1"s, ImageFormat::Psd },
        { "JP2 box", "\0\0\0\x0CjP  \r\n\x87\n\0\0"s, ImageFormat::Jp2 },
        { "J2K codestream", "\xFF\x4F\xFF\x51\0\x2F"s, ImageFormat::J2k },
        { "JPEG", "\xFF\xD8\xFF\xE0\0\x10JFIF"s, ImageFormat::Jpeg },
        { "PCX", "\x0A\x05\x01\x08\0\0"s, ImageFormat::Pcx },
        { "placeable WMF", "\xD7\xCD\xC6\x9A\0\0"s, ImageFormat::Wmf },
        { "standard WMF", "\x01\0\x09\0\0\x03"s, ImageFormat::Wmf },
        { "BMP", "BM\x36\0\0\0"s, ImageFormat::Bmp },
        { "TIFF little-endian", "II*\0\x08\0\0\0"s, ImageFormat::Tiff },
        { "TIFF big-endian", "MM\0*\0\0\0\x08"s, ImageFormat::Tiff },
        { "BigTIFF", "II+\0\x08\0\0\0"s, ImageFormat::Tiff },
        { "GIF87a", "GIF87a"s, ImageFormat::Gif },
        { "GIF89a", "GIF89a"s, ImageFormat::Gif },
        { "PGX", "PG ML +8 4 4\n"s, ImageFormat::Pgx },
        { "Sun raster", "\x59\xA6\x6A\x95\0\0"s, ImageFormat::SunRaster },
        { "PPM", "P6\n4 4\n255\n"s, ImageFormat::Pnm },
        { "PBM", "P1 4 4 "s, ImageFormat::Pnm },
        { "PAM", "P7\nWIDTH 4\n"s, ImageFormat::Pam },
        { "PNG", "\x89PNG\r\n\x1A\n\0\0"s, ImageFormat::Png },
        { "icon", "\0\0\1\0\1\0"s, ImageFormat::Ico },
        { "WebP", "RIFF\x24\x08\0\0WEBPVP8L"s, ImageFormat::WebP },
        { "AVIF",
            "\0\0\0\x20"
            "ftypavif\0\0\0\0"s,
            ImageFormat::Avif },
        { "AVIF sequence",
            "\0\0\0\x20"
            "ftypavis\0\0\0\0"s,
            ImageFormat::Avif },
        { "HEIC",
            "\0\0\0\x18"
            "ftypheic\0\0\0\0"s,
            ImageFormat::Heif },
        { "HEIF by its structural brand",
            "\0\0\0\x18"
            "ftypmif1\0\0\0\0"s,
            ImageFormat::Heif },
        { "JPEG XL codestream", "\xFF\x0A\xFA\x7F"s, ImageFormat::Jxl },
        { "JPEG XL box file", "\0\0\0\x0CJXL \r\n\x87\n\0\0"s, ImageFormat::Jxl },
        { "SVG without prologue", "<svg xmlns="s, ImageFormat::Svg },
    };
    // The case name is streamed into each failure, so a failing row names its format.
    for (const Case& c : cases) {
        EXPECT_EQ(Detect(c.head, "dat"), c.format) << c.name;
        EXPECT_EQ(Detect(c.head, "png"), c.format) << c.name << " named .png";
    }
}

// Only formats without a signature are taken on their extension, and the extension's case does not
// matter ("tga" and "TGA" both give Tga).
TEST(ImageFormat, FormatsWithoutSignatureGoByExtension)
{
    const std::string tgaHead = "\0\0\x02\0\0\0\0\0"s;
    EXPECT_EQ(Detect(tgaHead, "tga"), ImageFormat::Tga);
    EXPECT_EQ(Detect(tgaHead, "TGA"), ImageFormat::Tga);
    EXPECT_EQ(Detect("\0\0\x81\x20\x78\0"s, "wbmp"), ImageFormat::Wbmp);
    // A format with a signature is not taken on its name alone.
    EXPECT_EQ(Detect("\0\0\x81\x20\x78\0"s, "j2c"), ImageFormat::Unknown);
    // A "png" name over bytes that lack the signature gives Unknown, not Png.
    EXPECT_EQ(Detect("not a png"s, "png"), ImageFormat::Unknown);
    EXPECT_EQ(Detect("random bytes"s, "txt"), ImageFormat::Unknown);
    // An empty head with an empty extension gives Unknown.
    EXPECT_EQ(Detect(""s, ""), ImageFormat::Unknown);
    // Other RIFF and ISO media files (a WAV, an MP4) are no images.
    EXPECT_EQ(Detect("RIFF\x24\x08\0\0WAVEfmt "s, "webp"), ImageFormat::Unknown);
    // An ISO media header whose brand is not one of the image brands above stays Unknown, even
    // when the name says "avif".
    EXPECT_EQ(Detect("\0\0\0\x20"
                     "ftypisom\0\0\0\0"s,
                  "avif"),
        ImageFormat::Unknown);
    // XML is SVG by its name; gzip is SVGZ by its name.
    EXPECT_EQ(Detect("\xEF\xBB\xBF \n<?xml ver"s, "svg"), ImageFormat::Svg);
    // The same XML prologue that gives Svg under "svg" gives Unknown under "xml", so the name is
    // what makes it SVG.
    EXPECT_EQ(Detect("<?xml version"s, "xml"), ImageFormat::Unknown);
    EXPECT_EQ(Detect("plain text"s, "svg"), ImageFormat::Unknown);
    // Gzip bytes count as Svgz only under "svgz"; under "gz" they are Unknown.
    EXPECT_EQ(Detect("\x1F\x8B\x08\0"s, "svgz"), ImageFormat::Svgz);
    EXPECT_EQ(Detect("\x1F\x8B\x08\0"s, "gz"), ImageFormat::Unknown);
    // "P9" and "P6" without a separator are no Netpbm headers.
    EXPECT_EQ(Detect("P9 4 4"s, "x"), ImageFormat::Unknown);
    // In "P64" the digit after "P6" is no separator, so there is no Netpbm header.
    EXPECT_EQ(Detect("P64"s, "x"), ImageFormat::Unknown);
}

// A file is judged by its first bytes, whatever its name; one that cannot
// be read, or holds nothing, is no image.
TEST(ImageFormat, AFileIsJudgedByItsFirstBytes)
{
    // Twelve bytes: the PNG signature and then the start of a chunk length, enough for the head to
    // be recognised.
    const CTempFile png({ 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13 });
    const CTempFile text({ 'h', 'e', 'l', 'l', 'o' });
    const CTempFile empty({});
    EXPECT_EQ(ImageFormats::DetectFileFormat(png.Path()), ImageFormat::Png);
    EXPECT_EQ(ImageFormats::DetectFileFormat(text.Path()), ImageFormat::Unknown);
    EXPECT_EQ(ImageFormats::DetectFileFormat(empty.Path()), ImageFormat::Unknown);
    // A path beside the temporary file that does not exist must give Unknown, not an error.
    EXPECT_EQ(ImageFormats::DetectFileFormat(png.Path().parent_path() / "no such file"), ImageFormat::Unknown);
    EXPECT_EQ(ImageFormats::DetectFileFormat(png.Path().parent_path()), ImageFormat::Unknown) << "a folder";
}

} // namespace
