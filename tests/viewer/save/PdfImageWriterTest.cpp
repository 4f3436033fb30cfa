// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/save/PdfImageWriter.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace {

// Collects everything the writer emits into one string; the sink returns true to report each write
// succeeded. Each page is 4 × 3 pixels of three bytes each, with a one-byte-a-pixel mask only when
// `alpha` is set, and a page size of 3 by 2.25.
std::string WritePdf(int pages, bool alpha)
{
    std::string file;
    CPdfImageWriter writer([&file](std::string_view bytes) {
        file.append(bytes);
        return true;
    });
    const std::vector<uint8_t> rgb(4 * 3 * 3, 0x7F);
    const std::vector<uint8_t> mask(alpha ? 4 * 3 : 0, 0xFF);
    for (int page = 0; page < pages; ++page)
        EXPECT_TRUE(writer.AddPage(4, 3, rgb, mask, 3.0, 2.25));
    EXPECT_TRUE(writer.Finish());
    return file;
}

// Every cross-reference entry must point at its object's header, or readers
// fall back to repairing the file (or give up).
void ExpectConsistentCrossReferences(const std::string& file)
{
    // The last `startxref` holds the table's byte offset on the line after it; the 10 skips that
    // keyword and its newline, and stoul stops at the next newline.
    const size_t startxref = file.rfind("startxref\n");
    ASSERT_NE(startxref, std::string::npos);
    const size_t xref = std::stoul(file.substr(startxref + 10));
    ASSERT_EQ(file.compare(xref, 5, "xref\n"), 0);
    std::smatch header;
    const std::string table = file.substr(xref);
    ASSERT_TRUE(std::regex_search(table, header, std::regex("xref\n0 (\\d+)\n")));
    const int count = std::stoi(header[1]);
    // Cross-reference entries are 20 bytes each, with the offset in their first 10 digits; the
    // first entry, for object 0, is the free one, so object 1's entry starts 20 bytes past the
    // subsection header.
    size_t entry = xref + static_cast<size_t>(header.length(0)) + 20; // past the free entry
    for (int object = 1; object < count; ++object, entry += 20) {
        const size_t offset = std::stoul(file.substr(entry, 10));
        const std::string expected = std::to_string(object) + " 0 obj";
        EXPECT_EQ(file.compare(offset, expected.size(), expected), 0) << "object " << object;
    }
}

TEST(PdfImageWriter, CrossReferencesPointAtEveryObject)
{
    ExpectConsistentCrossReferences(WritePdf(1, false));
    ExpectConsistentCrossReferences(WritePdf(3, true));
}

// /SMask shows the alpha mask was written, and Flate without DCT shows the pixels were not stored
// lossily; the media box prints the page size to four decimals.
TEST(PdfImageWriter, PagesAreListedAndPixelsStoredLosslessly)
{
    const std::string file = WritePdf(3, true);
    EXPECT_NE(file.find("/Count 3"), std::string::npos);
    EXPECT_NE(file.find("/SMask"), std::string::npos);
    EXPECT_NE(file.find("/FlateDecode"), std::string::npos);
    EXPECT_EQ(file.find("/DCTDecode"), std::string::npos);
    EXPECT_NE(file.find("/MediaBox [0 0 3.0000 2.2500]"), std::string::npos);
}

TEST(PdfImageWriter, RefusesPixelsThatDoNotMatchTheSizeAndEmptyDocuments)
{
    // Five bytes cannot fill a 4 × 3 page, which needs 36; a writer with no pages refuses to
    // finish; and a sink that returns false makes AddPage fail.
    CPdfImageWriter writer([](std::string_view) { return true; });
    const std::vector<uint8_t> tooShort(5, 0);
    EXPECT_FALSE(writer.AddPage(4, 3, tooShort, {}, 3, 3));
    CPdfImageWriter empty([](std::string_view) { return true; });
    EXPECT_FALSE(empty.Finish());
    CPdfImageWriter failing([](std::string_view) { return false; });
    const std::vector<uint8_t> rgb(4 * 3 * 3, 0);
    EXPECT_FALSE(failing.AddPage(4, 3, rgb, {}, 3, 3));
}

} // namespace

namespace {

// A 7 × 10 page with pixel and mask bytes that vary by position. A band size of 0 writes the page
// with one AddPage call; otherwise all colour bands go first, then all mask bands. The last band
// is cut by min, so 3 rows a band gives bands of 3, 3, 3 and 1.
std::string WriteInBands(int rowsPerBand, bool alpha)
{
    constexpr int kWidth = 7;
    constexpr int kHeight = 10;
    std::vector<uint8_t> rgb(kWidth * kHeight * 3);
    std::vector<uint8_t> mask(alpha ? kWidth * kHeight : 0);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<uint8_t>(i * 7);
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = static_cast<uint8_t>(255 - i);
    std::string file;
    CPdfImageWriter writer([&file](std::string_view bytes) {
        file.append(bytes);
        return true;
    });
    if (rowsPerBand == 0) {
        EXPECT_TRUE(writer.AddPage(kWidth, kHeight, rgb, mask, 7, 10));
    } else {
        EXPECT_TRUE(writer.BeginPage(kWidth, kHeight, alpha, 7, 10));
        for (int top = 0; top < kHeight; top += rowsPerBand) {
            const size_t rows = static_cast<size_t>(std::min(rowsPerBand, kHeight - top));
            EXPECT_TRUE(
                writer.AddColourRows(std::span(rgb).subspan(static_cast<size_t>(top) * kWidth * 3, rows * kWidth * 3)));
        }
        for (int top = 0; alpha && top < kHeight; top += rowsPerBand) {
            const size_t rows = static_cast<size_t>(std::min(rowsPerBand, kHeight - top));
            EXPECT_TRUE(writer.AddMaskRows(std::span(mask).subspan(static_cast<size_t>(top) * kWidth, rows * kWidth)));
        }
        EXPECT_TRUE(writer.EndPage());
    }
    EXPECT_TRUE(writer.Finish());
    return file;
}

// A page written a band at a time is the same file as the page written
// whole, however the bands fall, and its cross-references hold.
TEST(PdfImageWriter, BandsMakeTheSameFileAsAWholePage)
{
    // Band sizes of 1, 3 and the full 10 rows must each give byte-for-byte the file of the whole
    // page, with and without alpha.
    for (const bool alpha : { false, true }) {
        const std::string whole = WriteInBands(0, alpha);
        ExpectConsistentCrossReferences(whole);
        for (const int rows : { 1, 3, 10 })
            EXPECT_EQ(WriteInBands(rows, alpha), whole) << rows << " rows, alpha " << alpha;
    }
}

TEST(PdfImageWriter, BandsOutOfTurnOrTooManyFail)
{
    const std::vector<uint8_t> row(4 * 3, 0);
    {
        // AddColourRows is refused before any BeginPage.
        CPdfImageWriter w([](std::string_view) { return true; });
        EXPECT_FALSE(w.AddColourRows(row)); // no page begun
    }
    {
        CPdfImageWriter w([](std::string_view) { return true; });
        ASSERT_TRUE(w.BeginPage(4, 1, false, 4, 1));
        EXPECT_TRUE(w.AddColourRows(row));
        EXPECT_FALSE(w.AddColourRows(row)); // one row more than the page has
    }
    {
        CPdfImageWriter w([](std::string_view) { return true; });
        ASSERT_TRUE(w.BeginPage(4, 2, false, 4, 2));
        EXPECT_TRUE(w.AddColourRows(row));
        // EndPage is refused while the page lacks rows, and Finish after it is refused too.
        EXPECT_FALSE(w.EndPage()); // a row short
        EXPECT_FALSE(w.Finish());
    }
}

} // namespace
