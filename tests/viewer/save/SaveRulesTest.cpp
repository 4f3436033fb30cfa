// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/save/SaveBudget.h"
#include "viewer/save/SaveFormat.h"
#include "viewer/save/SaveSize.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// OutputSize takes the source size and the two integers. Both positive are used as given, one
// positive sets that side and derives the other from the source's aspect, and neither positive
// keeps the source size. With an 800 x 400 source, width 400 gives 400 * 400 / 800 = 200 rows, and
// height 50 gives 50 * 800 / 400 = 100 columns. Width 1 would give half a row, which comes out as
// one row.
TEST(SaveSize, TwoIntegersGiveExactOneGivesAspectNoneKeeps)
{
    struct Case {
        const char* name;
        int a;
        int b;
        PixelSize expected;
    } const cases[] = {
        { "both positive", 160, 120, { 160, 120 } },
        { "both positive, other aspect", 100, 400, { 100, 400 } },
        { "width only", 400, 0, { 400, 200 } },
        { "width, negative height", 400, -5, { 400, 200 } },
        { "height only", 0, 50, { 100, 50 } },
        { "neither", 0, 0, { 800, 400 } },
        { "both negative", -1, -1, { 800, 400 } },
        { "tiny width keeps one row", 1, 0, { 1, 1 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveSize::OutputSize({ 800, 400 }, c.a, c.b), c.expected) << c.name;
}

// FitWithin scales by the longer side, so 1024 x 512 shrinks by 256 / 1024 to 256 x 128, and 300 x
// 1200 shrinks by 256 / 1200 to 64 x 256. A size already within 256 comes back unchanged.
TEST(SaveSize, FitWithinShrinksKeepingAspect)
{
    EXPECT_EQ(SaveSize::FitWithin({ 1024, 512 }, 256), (PixelSize { 256, 128 }));
    EXPECT_EQ(SaveSize::FitWithin({ 300, 1200 }, 256), (PixelSize { 64, 256 }));
    EXPECT_EQ(SaveSize::FitWithin({ 160, 120 }, 256), (PixelSize { 160, 120 }));
}

// Parse ignores case and surrounding spaces, and takes JPG/JPEG, TIF/TIFF and JPC/J2K as the same
// format. An empty name, an unlisted format, a prefix or extension of a name, or a leading dot
// gives nullopt.
TEST(SaveFormat, DialogNamesAndCommonSpellingsInAnyCase)
{
    struct Case {
        const char* name;
        std::optional<SaveFormat> format;
    } const cases[] = {
        { "Bmp", SaveFormat::Bmp },
        { "bmp", SaveFormat::Bmp },
        { "JPG", SaveFormat::Jpeg },
        { "jpeg", SaveFormat::Jpeg },
        { "TIF", SaveFormat::Tiff },
        { "Tiff", SaveFormat::Tiff },
        { "PDF", SaveFormat::Pdf },
        { "WBMP", SaveFormat::Wbmp },
        { "GIF", SaveFormat::Gif },
        { "PCX", SaveFormat::Pcx },
        { "TGA", SaveFormat::Tga },
        { "ICO", SaveFormat::Ico },
        { "JP2", SaveFormat::Jp2 },
        { "JPC", SaveFormat::Jpc },
        { "j2k", SaveFormat::Jpc },
        { "RAS", SaveFormat::Ras },
        { "PGX", SaveFormat::Pgx },
        { "PNM", SaveFormat::Pnm },
        { "PNG", SaveFormat::Png },
        { " png ", SaveFormat::Png },
        { "", std::nullopt },
        { "WEBP", std::nullopt },
        { "PN", std::nullopt },
        { "PNGX", std::nullopt },
        { ".png", std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveFormats::Parse(c.name), c.format) << '"' << c.name << '"';
}

} // namespace

namespace {

// Pages streamed one after another cost the largest page; GIF frames wait
// in ImageMagick's cache until the last, so theirs add up; scaling a page
// holds the decoded page beside the scaled one.
TEST(SaveBudget, PagesAddUpOnlyWhereTheEncoderHoldsThem)
{
    // A page whose two sizes are equal, used as the baseline that the multi-page and scaled cases
    // are compared against.
    const SaveBudget::Page page { { 2000, 2000 }, { 2000, 2000 } };
    const std::vector<SaveBudget::Page> three(3, page);
    for (const SaveFormat format : { SaveFormat::Tiff, SaveFormat::Pdf }) {
        // { &page, 1 } is a one-page span, so for these streamed formats three pages must cost
        // exactly what one does.
        EXPECT_EQ(SaveBudget::PeakBytes(format, three), SaveBudget::PeakBytes(format, { &page, 1 }));
    }
    // GIF keeps every frame until the last, so three pages must cost more than one.
    EXPECT_GT(SaveBudget::PeakBytes(SaveFormat::Gif, three), SaveBudget::PeakBytes(SaveFormat::Gif, { &page, 1 }));
    // Two differing sizes mean a decoded page and a scaled page are held together, so this costs
    // more than the plain page.
    const SaveBudget::Page scaled { { 4000, 4000 }, { 2000, 2000 } };
    EXPECT_GT(
        SaveBudget::PeakBytes(SaveFormat::Png, { &scaled, 1 }), SaveBudget::PeakBytes(SaveFormat::Png, { &page, 1 }));
    // The ImageMagick formats need several times a plain copy of the page.
    EXPECT_GT(SaveBudget::PeakBytes(SaveFormat::Ras, { &page, 1 }),
        3 * SaveBudget::PeakBytes(SaveFormat::Bmp, { &page, 1 }) / 2);
}

} // namespace
