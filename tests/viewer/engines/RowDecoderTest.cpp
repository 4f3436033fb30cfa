// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/viewer/support/TempFile.h"

#include "viewer/engines/BmpDecoder.h"
#include "viewer/engines/BoxDownsampler.h"
#include "viewer/engines/PnmDecoder.h"
#include "viewer/engines/RowShrinking.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<uint8_t>;
using Pixels = std::vector<uint32_t>;

// Pixels are 0xAARRGGBB words with alpha in the top byte, and all five of these are opaque, so
// premultiplying leaves them unchanged.
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;

// Writes little-endian, low byte first, and keeps only the low 16 bits; for example 0x1234 appends
// 0x34 and then 0x12.
void Put16(Bytes& bytes, uint32_t value)
{
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

// Two little-endian halves, low half first, give the four bytes BMP fields are stored in;
// 0x00FF0000 appends 00 00 FF 00.
void Put32(Bytes& bytes, uint32_t value)
{
    Put16(bytes, value & 0xFFFF);
    Put16(bytes, value >> 16);
}

// The fields of a test BMP; the compression values the tests use are the format's own (0 none, 1
// RLE8, 2 RLE4, 3 bit masks, or Huffman 1D under a 64-byte header, 4 RLE24 under a 64-byte header,
// 5 embedded PNG, 6 masks with alpha).
struct BmpHeader {
    int32_t width;
    int32_t height; // negative: top-down
    int bits;
    uint32_t compression = 0;
    std::vector<uint32_t> palette = {}; // 0x00RRGGBB
    std::vector<uint32_t> masks = {}; // after a 40-byte header
    // 12 selects the OS/2 core layout with 16-bit sizes; any other value writes the 40-byte
    // layout, then pads or cuts it to this many bytes.
    uint32_t infoBytes = 40;
};

// A BMP of the given header over `pixels`, the bytes as they are stored.
Bytes MakeBmp(const BmpHeader& header, const Bytes& pixels)
{
    Bytes info;
    // The header's size comes first because a reader picks the layout of every following field by
    // it.
    Put32(info, header.infoBytes);
    if (header.infoBytes == 12) {
        Put16(info, static_cast<uint32_t>(header.width));
        Put16(info, static_cast<uint32_t>(header.height));
        Put16(info, 1);
        Put16(info, static_cast<uint32_t>(header.bits));
    } else {
        Put32(info, static_cast<uint32_t>(header.width));
        Put32(info, static_cast<uint32_t>(header.height));
        Put16(info, 1);
        Put16(info, static_cast<uint32_t>(header.bits));
        Put32(info, header.compression);
        // The image-size field is the stored pixel byte count; the two resolution fields after it
        // are fixed and not checked by these tests.
        Put32(info, static_cast<uint32_t>(pixels.size()));
        Put32(info, 2835);
        Put32(info, 2835);
        // Colours used: the palette's entry count, so the reader knows how many entries follow the
        // header and masks.
        Put32(info, static_cast<uint32_t>(header.palette.size()));
        Put32(info, 0);
        // Pads a 64-byte header with zeros or cuts a 16-byte one down to size, width, height,
        // planes and bits.
        info.resize(header.infoBytes, 0);
    }
    // Masks go straight after the header, before any palette, where readers of compression 3 or 6
    // look for them.
    for (uint32_t mask : header.masks)
        Put32(info, mask);
    // Entries are stored blue, green, red, with a fourth zero byte except under the 12-byte
    // header, whose entries are three bytes.
    for (uint32_t colour : header.palette) {
        info.push_back(static_cast<uint8_t>(colour));
        info.push_back(static_cast<uint8_t>(colour >> 8));
        info.push_back(static_cast<uint8_t>(colour >> 16));
        if (header.infoBytes != 12)
            info.push_back(0);
    }
    // The 14-byte file header: signature, total size, a reserved zero and the offset of the
    // pixels. For a 40-byte header and five palette entries the offset is 14 + 40 + 20 = 74.
    Bytes file = { 'B', 'M' };
    const auto offset = static_cast<uint32_t>(14 + info.size());
    Put32(file, offset + static_cast<uint32_t>(pixels.size()));
    Put32(file, 0);
    Put32(file, offset);
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

// Every pixel of the page, top row first, or the decoder's error.
Pixels DecodeAll(CRowDecoder& decoder, std::string& error)
{
    // Asks for a clip covering the whole page at its own size, so no rows are shrunk or dropped;
    // an outright failure gives an empty vector.
    const PixelSize size = decoder.Size();
    Pixels pixels(static_cast<size_t>(size.Area()));
    if (!RowShrinking::Shrink(decoder, size, { 0, 0, size.width, size.height }, pixels, error))
        return {};
    return pixels; // with `error` saying so when only part of it could be decoded
}

template<typename Decoder>
Pixels Decode(const Bytes& file, std::string& error)
{
    // The decoders open files by path, so the bytes go to a temporary file first; when Open fails,
    // `error` already holds its reason.
    const CTempFile temp(file);
    const std::unique_ptr<Decoder> decoder = Decoder::Open(temp.Path(), error);
    return decoder ? DecodeAll(*decoder, error) : Pixels {};
}

// 0x00RRGGBB entries: index 0 black, 1 red, 2 green, 3 blue, 4 white, matching the pixel constants
// above.
const std::vector<uint32_t> kPalette = { 0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF };

// The same 3 x 2 page (red, green, blue over white, black, white) stored in
// every way a BMP can store it.
TEST(BmpDecoder, EveryPixelLayoutGivesTheSamePage)
{
    const Pixels page = { kRed, kGreen, kBlue, kWhite, kBlack, kWhite };
    // Bottom-up rows store the page's lower row first, so the 8-bit case starts with 4, 0, 4
    // (white, black, white) and a pad byte. In 24-bit rows each pixel is blue, green, red, so 0,
    // 0, 255 is red; nine bytes need three zero bytes of padding. RLE8 there is: one pixel of 4,
    // of 0, of 4, end of line (0, 0), a literal of three (0, 3, 1, 2, 3) padded to an even length,
    // and end of picture (0, 1).
    struct Case {
        const char* name;
        BmpHeader header;
        Bytes pixels; // stored rows, each padded to 4 bytes
    } const cases[] = {
        { "8-bit palette, bottom-up", { 3, 2, 8, 0, kPalette }, { 4, 0, 4, 0, 1, 2, 3, 0 } },
        { "8-bit palette, top-down", { 3, -2, 8, 0, kPalette }, { 1, 2, 3, 0, 4, 0, 4, 0 } },
        { "4-bit palette", { 3, 2, 4, 0, kPalette }, { 0x40, 0x40, 0, 0, 0x12, 0x30, 0, 0 } },
        { "OS/2 header, 3-byte palette", { 3, 2, 8, 0, kPalette, {}, 12 }, { 4, 0, 4, 0, 1, 2, 3, 0 } },
        { "24-bit", { 3, 2, 24 },
            { 255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0 } },
        { "32-bit, the fourth byte no alpha", { 3, 2, 32 },
            { 255, 255, 255, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0 } },
        { "16-bit 5-5-5", { 3, 2, 16 }, { 0xFF, 0x7F, 0, 0, 0xFF, 0x7F, 0, 0, 0x00, 0x7C, 0xE0, 0x03, 0x1F, 0, 0, 0 } },
        { "16-bit 5-6-5 masks", { 3, 2, 16, 3, {}, { 0xF800, 0x07E0, 0x001F } },
            { 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0x00, 0xF8, 0xE0, 0x07, 0x1F, 0, 0, 0 } },
        { "RLE8 runs and a literal", { 3, 2, 8, 1, kPalette }, { 1, 4, 1, 0, 1, 4, 0, 0, 0, 3, 1, 2, 3, 0, 0, 1 } },
        { "RLE4 runs and a literal", { 3, 2, 4, 2, kPalette },
            { 1, 0x44, 1, 0, 1, 0x44, 0, 0, 0, 3, 0x12, 0x30, 0, 1 } },
        { "OS/2 2.x header, 24-bit", { 3, 2, 24, 0, {}, {}, 64 },
            { 255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0 } },
        { "OS/2 2.x short header", { 3, 2, 24, 0, {}, {}, 16 },
            { 255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0 } },
        { "OS/2 2.x palette of 4-byte entries", { 3, 2, 8, 0, kPalette, {}, 64 }, { 4, 0, 4, 0, 1, 2, 3, 0 } },
        { "OS/2 RLE24 runs and a padded literal", { 3, 2, 24, 4, {}, {}, 64 },
            { 1, 255, 255, 255, 1, 0, 0, 0, 1, 255, 255, 255, 0, 0, 0, 3, 0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 1 } }
    };
    // Each layout must give exactly `page`; a failing case prints its name and the decoder's
    // error.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Decode<CBmpDecoder>(MakeBmp(c.header, c.pixels), error), page) << c.name << ": " << error;
    }
}

// Two bits a pixel, four to a byte, the first in the highest bits.
TEST(BmpDecoder, TwoBitPalettesOfOs2AndWindowsCe)
{
    // 0x1B is binary 00 01 10 11, which is red, green, blue and white; 0xC0 starts with 11, white
    // for the fifth pixel, and the row is padded to four bytes. Both the 40-byte and the 64-byte
    // headers must read it alike.
    const std::vector<uint32_t> palette = { 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF };
    for (const uint32_t infoBytes : { 40u, 64u }) {
        std::string error;
        EXPECT_EQ(Decode<CBmpDecoder>(MakeBmp({ 5, 1, 2, 0, palette, {}, infoBytes }, { 0x1B, 0xC0, 0, 0 }), error),
            (Pixels { kRed, kGreen, kBlue, kWhite, kWhite }))
            << infoBytes << ": " << error;
    }
}

// RLE24 draws only inside the page too; what it skips is black.
TEST(BmpDecoder, Rle24StaysInsideThePage)
{
    std::string error;
    // Traced: a run of nine red (9, then blue 0, green 0, red 255) fills only the three pixels of
    // the bottom row, then end of line, a move two right (0, 2, 2, 0), one green pixel, and end of
    // picture.
    EXPECT_EQ(Decode<CBmpDecoder>(
                  MakeBmp({ 3, 2, 24, 4, {}, {}, 64 }, { 9, 0, 0, 255, 0, 0, 0, 2, 2, 0, 1, 0, 255, 0, 0, 1 }), error),
        (Pixels { kBlack, kBlack, kGreen, kRed, kRed, kRed }))
        << error;
}

// Compression 6 takes an alpha mask. The first pixel reads 0x80FFFFFF, alpha 0x80 over white, and
// premultiplies each channel to 255 × 128 / 255 = 0x80. The second reads 0xFF0000FF, opaque blue.
TEST(BmpDecoder, AlphaMasksGivePremultipliedPixels)
{
    // One 32-bit pixel: half-transparent white, then opaque blue.
    const Bytes pixels = { 0xFF, 0xFF, 0xFF, 0x80, 0xFF, 0x00, 0x00, 0xFF };
    std::string error;
    const Pixels decoded = Decode<CBmpDecoder>(
        MakeBmp({ 2, 1, 32, 6, {}, { 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000 } }, pixels), error);
    EXPECT_EQ(decoded, (Pixels { 0x80808080, kBlue })) << error;
}

// RLE streams draw only inside the page whatever they claim: runs past the
// row's end, moves past the page, an early end of the picture.
TEST(BmpDecoder, RleStreamsStayInsideThePage)
{
    // Pixels a stream never reaches keep palette entry 0.
    const uint32_t zero = kBlack; // palette entry 0: what skipped pixels take
    // For example the long literal (0, 5, then 1, 2, 3, 4, 1 and a pad) lays red, green, blue into
    // the bottom row and drops the last two; then end of line, three green (3, 2) on top, and end
    // of picture.
    struct Case {
        const char* name;
        Bytes stream;
        Pixels page; // 3 x 2, top row first
    } const cases[] = {
        { "a run past the row's end", { 255, 1, 0, 0, 3, 2, 0, 1 }, { kGreen, kGreen, kGreen, kRed, kRed, kRed } },
        { "a move right and down", { 0, 2, 1, 1, 1, 3, 0, 1 }, { zero, kBlue, zero, zero, zero, zero } },
        { "a move far past the page", { 0, 2, 200, 200, 3, 3, 0, 1 }, { zero, zero, zero, zero, zero, zero } },
        { "the picture ends at once", { 0, 1 }, { zero, zero, zero, zero, zero, zero } },
        { "a literal longer than the row", { 0, 5, 1, 2, 3, 4, 1, 0, 0, 0, 3, 2, 0, 1 },
            { kGreen, kGreen, kGreen, kRed, kGreen, kBlue } },
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Decode<CBmpDecoder>(MakeBmp({ 3, 2, 8, 1, kPalette }, c.stream), error), c.page)
            << c.name << ": " << error;
    }
}

// Damaged or impossible bitmaps are refused with what is wrong with them.
TEST(BmpDecoder, FailuresNameWhatIsWrong)
{
    const Bytes row = { 1, 2, 3, 0 };
    // Each file must give no pixels and an error containing `words`. The bomb is 100000 × 100000
    // pixels with a two-byte stream, so it is refused by its declared size alone. Compression 3
    // under a 64-byte header means OS/2 Huffman 1D, not bit masks.
    struct Case {
        const char* name;
        Bytes file;
        const char* words;
    } const cases[] = {
        { "width 0", MakeBmp({ 0, 2, 8, 0, kPalette }, row), "declares a width of 0" },
        { "height 0", MakeBmp({ 3, 0, 8, 0, kPalette }, row), "declares a height of 0" },
        { "a bomb", MakeBmp({ 100000, 100000, 8, 1, kPalette }, { 0, 1 }), "too large to show" },
        { "7 bits", MakeBmp({ 3, 2, 7, 0, kPalette }, row), "7 bits a pixel" },
        { "RLE8 on 24 bits", MakeBmp({ 3, 2, 24, 1 }, row), "RLE8" },
        { "top-down RLE", MakeBmp({ 3, -2, 8, 1, kPalette }, { 0, 1 }), "top-down" },
        { "embedded PNG", MakeBmp({ 3, 2, 0, 5 }, row), "PNG" },
        { "no pixels", MakeBmp({ 3, 2, 8, 0, kPalette }, {}), "ends before the BMP's pixels" },
        { "header cut short", Bytes { 'B', 'M', 0, 0 }, "ends inside the BMP header" },
        { "OS/2 Huffman 1D", MakeBmp({ 3, 2, 1, 3, { 0, 0xFFFFFF }, {}, 64 }, row),
            "OS/2 bitmap compressed with Huffman 1D" },
        { "OS/2 RLE24 on 8 bits", MakeBmp({ 3, 2, 8, 4, kPalette, {}, 64 }, row),
            "RLE24 compression for 8-bit pixels" },
        { "top-down RLE24", MakeBmp({ 3, -2, 24, 4, {}, {}, 64 }, { 0, 1 }), "top-down" },
    };
    // Only an empty result counts as a refusal; a partial page would be a non-empty vector with a
    // note.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(Decode<CBmpDecoder>(c.file, error).empty()) << c.name;
        EXPECT_NE(error.find(c.words), std::string::npos) << c.name << ": " << error;
    }
}

// A header in text, then raw bytes.
Bytes Text(const std::string& text, const Bytes& raw = {})
{
    // Only the text's own characters are copied, with no terminating zero, so the raw bytes follow
    // the header directly.
    Bytes bytes(text.begin(), text.end());
    bytes.insert(bytes.end(), raw.begin(), raw.end());
    return bytes;
}

TEST(PnmDecoder, EveryVariantGivesTheSamePage)
{
    // Samples scale to 0–255 with rounding: under maximum 4 the sample 2 gives 127.5, which must
    // come out as 0x80; under 65535 the sample 0x8080 does too.
    const Pixels grey = { kBlack, 0xFF808080, kWhite, kWhite };
    const Pixels bitmap = { kBlack, kWhite, kWhite, kBlack };
    const Pixels colour = { kRed, kGreen, kBlue, kWhite };
    struct Case {
        const char* name;
        Bytes file;
        Pixels page; // 2 x 2
    } const cases[] = {
        { "plain bitmap, digits run together", Text("P1\n2 2\n1001"), bitmap },
        { "raw bitmap", Text("P4\n2 2\n", Bytes { 0x80, 0x40 }), bitmap },
        { "plain greymap, comments", Text("P2 # a comment\n2 2 # more\n255\n0 128\n255 255\n"), grey },
        { "raw greymap", Text("P5\n2 2\n255\n", Bytes { 0, 128, 255, 255 }), grey },
        { "raw greymap, 16 bits", Text("P5\n2 2\n65535\n", Bytes { 0, 0, 0x80, 0x80, 255, 255, 255, 255 }), grey },
        { "plain greymap, maximum 4", Text("P2\n2 2\n4\n0 2 4 4\n"), grey },
        { "plain pixmap", Text("P3\n2 2\n255\n255 0 0  0 255 0\n0 0 255  255 255 255\n"), colour },
        { "raw pixmap", Text("P6\n2 2\n255\n", Bytes { 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255 }), colour },
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Decode<CPnmDecoder>(c.file, error), c.page) << c.name << ": " << error;
    }
}

// Alpha comes premultiplied, whether the type says so or only the depth.
TEST(PnmDecoder, PamAlphaIsPremultiplied)
{
    // The second case has depth 2 with no type, read as grey and alpha; at MAXVAL 65535 each
    // sample takes two bytes. Grey 0xFFFF with alpha 0 becomes 0, fully transparent; grey 0 with
    // alpha 0xFFFF becomes opaque black.
    struct Case {
        const char* name;
        Bytes file;
        Pixels page; // 2 x 1
    } const cases[] = {
        { "RGB_ALPHA",
            Text("P7\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n",
                { 255, 255, 255, 128, 0, 0, 255, 255 }),
            { 0x80808080, kBlue } },
        { "depth 2, no type",
            Text("P7\nWIDTH 2\nHEIGHT 1\nDEPTH 2\nMAXVAL 65535\nENDHDR\n", { 255, 255, 0, 0, 0, 0, 255, 255 }),
            { 0, kBlack } },
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Decode<CPnmDecoder>(c.file, error), c.page) << c.name << ": " << error;
    }
}

TEST(PnmDecoder, FailuresNameWhatIsWrong)
{
    // As for BMP, each file must give no pixels and an error containing `words`; the 200000-wide
    // header is refused before any samples are read.
    struct Case {
        const char* name;
        Bytes file;
        const char* words;
    } const cases[] = {
        { "width 0", Text("P6\n0 2\n255\n"), "declares a width of 0" },
        { "a bomb", Text("P6\n200000 2\n255\n"), "declares a width of 200000" },
        { "maximum 0", Text("P5\n2 2\n0\n"), "maximum value of 0" },
        { "header cut short", Text("P6\n2"), "ends inside the Netpbm header" },
        { "a word for the height", Text("P6\n2 x\n255\n"), "height is not a number" },
        { "PAM of depth 5", Text("P7\nWIDTH 2\nHEIGHT 2\nDEPTH 5\nMAXVAL 255\nENDHDR\n"), "depth of 5" },
        { "PAM header never ends", Text("P7\nWIDTH 2\nHEIGHT 2\n"), "ends inside the PAM header" },
        { "PAM width a word", Text("P7\nWIDTH two\nENDHDR\n"), "WIDTH is not a number" },
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(Decode<CPnmDecoder>(c.file, error).empty()) << c.name;
        EXPECT_NE(error.find(c.words), std::string::npos) << c.name << ": " << error;
    }
}

// A page whose data ends or breaks part way shows the rows that were
// decoded, the rest transparent, and says which rows show and why no more.
TEST(RowDecoders, PagesThatEndPartWayShowTheRowsThatAreThere)
{
    // Rows not decoded stay 0, fully transparent.
    constexpr uint32_t kNone = 0;
    const Bytes bmpRow = { 1, 2, 3, 0 };
    // The BMP keeps only its first stored row, which is the bottom one, so row 2 shows. The RLE
    // stream runs three red, ends the line, then breaks off after a lone count. The PGM has three
    // of its four bytes, so only row 1 shows. Rows in the notes count from 1, top first.
    struct Case {
        const char* name;
        std::function<Pixels(std::string&)> decode;
        Pixels page;
        const char* note;
    } const cases[] = { { "BMP rows cut short",
                            [&](std::string& e) {
                                return Decode<CBmpDecoder>(MakeBmp({ 3, 2, 8, 0, kPalette }, bmpRow), e);
                            },
                            { kNone, kNone, kNone, kRed, kGreen, kBlue },
                            "damaged: shown from row 2 of 2 (the file ends inside row 1 of 2)" },
        { "an RLE stream cut short",
            [&](std::string& e) {
                return Decode<CBmpDecoder>(MakeBmp({ 3, 2, 8, 1, kPalette }, { 3, 1, 0, 0, 3 }), e);
            },
            { kNone, kNone, kNone, kRed, kRed, kRed },
            "damaged: shown from row 2 of 2 (the file ends inside row 1 of 2)" },
        { "PGM rows cut short",
            [](std::string& e) {
                return Decode<CPnmDecoder>(Text("P5\n2 2\n255\n", Bytes { 1, 2, 3 }), e);
            },
            { 0xFF010101, 0xFF020202, kNone, kNone },
            "damaged: shown up to row 1 of 2 (the file ends inside row 2 of 2)" },
        { "a word among the samples",
            [](std::string& e) { return Decode<CPnmDecoder>(Text("P2\n2 2\n255\n1 2\nthree 4\n"), e); },
            { 0xFF010101, 0xFF020202, kNone, kNone },
            "damaged: shown up to row 1 of 2 (row 2 of 2 holds something other" } };
    for (const Case& c : cases) {
        std::string note;
        EXPECT_EQ(c.decode(note), c.page) << c.name;
        // rfind from position 0 returns 0 only when the note starts with the expected words; what
        // follows them is not checked.
        EXPECT_EQ(note.rfind(c.note, 0), 0u) << c.name << ": " << note;
    }
}

// Each row decoded alone, as a clip at 100 % decodes it (uncompressed rows
// above it sought past, the others decoded and dropped), is that row of the
// whole page.
TEST(RowDecoders, EveryRowAloneIsThatRowOfTheWholePage)
{
    const Bytes rgb = { 255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9, 1, 2, 3, 4, 5, 6 };
    struct Case {
        const char* name;
        Bytes file;
        bool bmp;
    } const cases[] = {
        { "8-bit BMP, bottom-up", MakeBmp({ 3, 3, 8, 0, kPalette }, { 1, 2, 3, 0, 4, 0, 1, 0, 2, 2, 3, 0 }), true },
        { "24-bit BMP, top-down",
            MakeBmp({ 2, -3, 24 }, { 1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 1, 2, 3, 0, 0, 4, 5, 6, 7, 8, 9, 0, 0 }), true },
        { "RLE8 BMP", MakeBmp({ 3, 3, 8, 1, kPalette }, { 3, 1, 0, 0, 2, 2, 1, 3, 0, 0, 3, 4, 0, 1 }), true },
        { "raw pixmap", Text("P6\n2 3\n255\n", rgb), false },
        { "raw bitmap", Text("P4\n9 3\n", { 0x80, 0x80, 0x7F, 0x00, 0xAA, 0x80 }), false },
        { "plain greymap", Text("P2\n2 3\n9\n0 1 2 3 4 9\n"), false },
    };
    for (const Case& c : cases) {
        const CTempFile temp(c.file);
        std::string error;
        const std::unique_ptr<CRowDecoder> decoder = c.bmp
            ? std::unique_ptr<CRowDecoder>(CBmpDecoder::Open(temp.Path(), error))
            : std::unique_ptr<CRowDecoder>(CPnmDecoder::Open(temp.Path(), error));
        ASSERT_TRUE(decoder) << c.name << ": " << error;
        // The whole page is decoded first with the same decoder that is then asked for single
        // rows, so each later shrink must begin the page again.
        const Pixels whole = DecodeAll(*decoder, error);
        const PixelSize size = decoder->Size();
        ASSERT_EQ(whole.size(), static_cast<size_t>(size.Area())) << c.name << ": " << error;
        // A one-row clip at full size must match the span of the whole page starting at `row *
        // width`.
        for (int row = 0; row < size.height; ++row) {
            Pixels alone(static_cast<size_t>(size.width));
            ASSERT_TRUE(RowShrinking::Shrink(*decoder, size, { 0, row, size.width, 1 }, alone, error))
                << c.name << error;
            EXPECT_TRUE(std::equal(alone.begin(), alone.end(), whole.begin() + row * size.width))
                << c.name << " row " << row;
        }
    }
}

// A page held in memory, handed out row by row in either storage order,
// counting the rows it was asked for.
class MemoryDecoder final : public CRowDecoder {
public:
    // Rows are handed out in storage order. A bottom-up page of height 29 gives row 28 on the
    // first ReadRow and row 0 on the 29th.
    MemoryDecoder(Pixels pixels, PixelSize size, bool bottomUp)
        : m_pixels(std::move(pixels))
        , m_size(size)
        , m_bottomUp(bottomUp)
    {
    }
    PixelSize Size() const override { return m_size; }
    bool IsBottomUp() const override { return m_bottomUp; }
    // Resetting the position lets the same decoder be shrunk more than once; `rowsRead` is not
    // reset, so it counts across all starts.
    bool Start(std::string&) override
    {
        m_next = 0;
        return true;
    }
    // Nothing bounds `m_next`, so the caller must ask for no more than height rows after each
    // Start.
    bool ReadRow(uint32_t* pixels, std::string&) override
    {
        const int row = m_bottomUp ? m_size.height - 1 - m_next : m_next;
        std::copy_n(&m_pixels[static_cast<size_t>(row) * m_size.width], m_size.width, pixels);
        ++m_next;
        ++rowsRead;
        return true;
    }
    // Read by the test to prove how many rows a shrink pulled.
    int rowsRead = 0;

private:
    Pixels m_pixels;
    PixelSize m_size;
    bool m_bottomUp;
    int m_next = 0;
};

// Shrinking a page stored bottom-up gives the same clip as shrinking the
// page turned over and turning the result back; rows below the clip are
// never decoded.
TEST(RowShrinking, BottomUpPagesShrinkAsTheirMirrorAndStopAtTheClip)
{
    // Odd sizes make the shrink ratios uneven (41 to 13, 29 to 10). The fixed multiplier gives
    // each pixel a value depending on its index, made opaque by the OR.
    const PixelSize size { 41, 29 };
    Pixels page(static_cast<size_t>(size.Area()));
    for (size_t i = 0; i < page.size(); ++i)
        page[i] = static_cast<uint32_t>(i * 2654435761u) | 0xFF000000;
    Pixels mirrored;
    // The same page with its rows in reverse order, as a bottom-up file stores them.
    for (int row = size.height - 1; row >= 0; --row)
        mirrored.insert(mirrored.end(), page.begin() + row * size.width, page.begin() + (row + 1) * size.width);

    struct Case {
        const char* name;
        PixelSize target;
        PixelRect clip;
    } const cases[] = {
        { "whole at its own size", size, { 0, 0, 41, 29 } },
        { "shrunk, uneven ratio", { 13, 10 }, { 0, 0, 13, 10 } },
        { "shrunk, a clip at the top", { 13, 10 }, { 2, 0, 7, 4 } },
        { "a clip at its own size", size, { 5, 3, 20, 9 } },
    };
    for (const Case& c : cases) {
        MemoryDecoder stored(page, size, true);
        Pixels fromBottomUp(static_cast<size_t>(c.clip.Size().Area()));
        std::string error;
        ASSERT_TRUE(RowShrinking::Shrink(stored, c.target, c.clip, fromBottomUp, error)) << c.name;

        // The reference: the mirrored page shrunk top-down at the mirrored clip.
        const PixelRect mirroredClip { c.clip.x, c.target.height - c.clip.Bottom(), c.clip.width, c.clip.height };
        Pixels reference(fromBottomUp.size());
        // The downsampler is fed only the source rows it says it needs, in top-down order.
        CBoxDownsampler shrink(size, c.target, mirroredClip, reference);
        for (int row = shrink.FirstSourceRow(); row < shrink.EndSourceRow(); ++row)
            shrink.AddRow(&mirrored[static_cast<size_t>(row) * size.width]);
        // The first row of the bottom-up result must equal the last row of the reference, and so
        // on.
        for (int row = 0; row < c.clip.height; ++row) {
            const auto got = fromBottomUp.begin() + row * c.clip.width;
            const auto want = reference.begin() + (c.clip.height - 1 - row) * c.clip.width;
            EXPECT_TRUE(std::equal(got, got + c.clip.width, want)) << c.name << " row " << row;
        }

        MemoryDecoder topDown(page, size, false);
        Pixels clip(static_cast<size_t>(c.clip.Size().Area()));
        ASSERT_TRUE(RowShrinking::Shrink(topDown, c.target, c.clip, clip, error));
        // Source rows down to the clip's bottom edge, rounded down. For target height 10 and a
        // clip ending at 4 that is 4 × 29 / 10 = 11.6, so exactly 11 rows may be read; at its own
        // size a clip ending at row 12 needs 12.
        const int rowsNeeded = static_cast<int>((int64_t { c.clip.Bottom() } * size.height) / c.target.height);
        EXPECT_EQ(topDown.rowsRead, rowsNeeded) << c.name;
    }
}

} // namespace
