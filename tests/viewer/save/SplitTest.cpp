// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/QtFilePath.h"
#include "tests/viewer/support/TestImages.h"

#include "viewer/save/TiffSplitter.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace TestImages;

// The deleter closes the TIFF handle; unique_ptr does not call it for a null handle, so a failed
// open needs no close.
struct TiffCloser {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

// Opens read-only and gives a null handle on failure, which callers test before reading.
TiffHandle OpenTiff(const QString& path)
{
    return TiffHandle(TIFFOpen(QFile::encodeName(path).constData(), "r"));
}

// What a directory holds as stored: its strips or tiles byte for byte, its
// size, compression and page number tag.
struct Directory {
    // Fields start at zero, so a tag that TIFFGetField does not find compares as zero on both
    // sides.
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t compression = 0;
    uint16_t pageIndex = 0;
    uint16_t pageCount = 0;
    std::vector<QByteArray> chunks;
};

// Collects every directory in file order. A file that does not open gives an empty vector, so the
// size assertions fail without anything being dereferenced.
std::vector<Directory> ReadDirectories(const QString& path)
{
    std::vector<Directory> directories;
    const TiffHandle tiff = OpenTiff(path);
    if (!tiff)
        return directories;
    do {
        Directory directory;
        TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &directory.width);
        TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &directory.height);
        TIFFGetField(tiff.get(), TIFFTAG_COMPRESSION, &directory.compression);
        // The page number tag holds two values: the page's index, then the page count.
        TIFFGetField(tiff.get(), TIFFTAG_PAGENUMBER, &directory.pageIndex, &directory.pageCount);
        const bool tiled = TIFFIsTiled(tiff.get());
        const uint32_t count = tiled ? TIFFNumberOfTiles(tiff.get()) : TIFFNumberOfStrips(tiff.get());
        for (uint32_t chunk = 0; chunk < count; ++chunk) {
            QByteArray bytes(1 << 20, '\0');
            const tmsize_t size = tiled ? TIFFReadRawTile(tiff.get(), chunk, bytes.data(), bytes.size())
                                        : TIFFReadRawStrip(tiff.get(), chunk, bytes.data(), bytes.size());
            // A failed raw read returns a negative size, which is clamped so the chunk ends up
            // empty instead of being resized to a negative length.
            bytes.resize(std::max<tmsize_t>(size, 0));
            directory.chunks.push_back(bytes);
        }
        directories.push_back(directory);
    } while (TIFFReadDirectory(tiff.get()));
    return directories;
}

class Split : public testing::Test {
protected:
    void SetUp() override { WriteTiff(Path("five.tif"), FivePages()); }
    QString Path(const QString& name) const { return m_folder.filePath(name); }
    std::filesystem::path File(const QString& name) const { return QtFilePath::FromQt(Path(name)); }

    QTemporaryDir m_folder;
};

// Each output holds its share of the pages exactly as stored, strip for
// strip, numbered anew from 0 with its own count.
void ExpectPart(const std::vector<Directory>& part, const std::vector<Directory>& source, size_t first)
{
    // Part entry `index` must match source entry first + index. For example, splitting five pages
    // at 2 makes the tail's pages 3 to 5 carry indices 0, 1 and 2 and a count of 3.
    for (size_t index = 0; index < part.size(); ++index) {
        const Directory& copy = part[index];
        const Directory& original = source[first + index];
        EXPECT_EQ(copy.width, original.width);
        EXPECT_EQ(copy.height, original.height);
        EXPECT_EQ(copy.compression, original.compression);
        // The message names the page 1-based, counting through the whole source.
        EXPECT_EQ(copy.chunks, original.chunks) << "page " << first + index + 1;
        EXPECT_EQ(copy.pageIndex, index);
        EXPECT_EQ(copy.pageCount, part.size());
    }
}

TEST_F(Split, PagesDivideAtThePageWithoutReencoding)
{
    const std::vector<Directory> source = ReadDirectories(Path("five.tif"));
    ASSERT_EQ(source.size(), 5u);
    // page is the number of pages in the first part, so 4 leaves a one-page tail and 1 a one-page
    // head.
    for (int page : { 1, 2, 4 }) {
        const QString first = QStringLiteral("a%1.tif").arg(page);
        const QString second = QStringLiteral("b%1.tif").arg(page);
        QString error;
        ASSERT_TRUE(TiffSplitter::Split(File("five.tif"), page, File(first), File(second), error))
            << error.toStdString();
        const std::vector<Directory> head = ReadDirectories(Path(first));
        const std::vector<Directory> tail = ReadDirectories(Path(second));
        ASSERT_EQ(head.size(), static_cast<size_t>(page));
        ASSERT_EQ(tail.size(), static_cast<size_t>(5 - page));
        ExpectPart(head, source, 0);
        ExpectPart(tail, source, static_cast<size_t>(page));
    }
}

TEST_F(Split, ABigEndianSourceStaysBigEndian)
{
    // The final argument asks for a big-endian file; its two pages differ in size and compression,
    // and both must be copied as stored.
    WriteTiff(Path("motorola.tif"), { { 32, 16, COMPRESSION_NONE }, { 16, 32, COMPRESSION_LZW } }, true);
    QString error;
    ASSERT_TRUE(TiffSplitter::Split(File("motorola.tif"), 1, File("m1.tif"), File("m2.tif"), error))
        << error.toStdString();
    EXPECT_TRUE(TIFFIsBigEndian(OpenTiff(Path("m2.tif")).get()));
    ExpectPart(ReadDirectories(Path("m2.tif")), ReadDirectories(Path("motorola.tif")), 1);
}

TEST_F(Split, NothingIsWrittenUnlessBothPartsGetPages)
{
    // flat.png is the case's valid image that is not a TIFF, and old2.tif is an output that
    // already exists before the split.
    ASSERT_TRUE(Quadrants(8, 8).save(Path("flat.png"), "png"));
    WriteBytes(Path("old2.tif"), "an older second part");
    struct Case {
        const char* name;
        const char* source;
        int page;
        const char* first;
        const char* second;
    } const cases[] = {
        { "page 0", "five.tif", 0, "n1.tif", "n2.tif" },
        { "the last page", "five.tif", 5, "n1.tif", "n2.tif" },
        { "past the end", "five.tif", 6, "n1.tif", "n2.tif" },
        { "negative", "five.tif", -1, "n1.tif", "n2.tif" },
        { "not a TIFF", "flat.png", 1, "n1.tif", "n2.tif" },
        { "missing source", "missing.tif", 1, "n1.tif", "n2.tif" },
        { "one name for both parts", "five.tif", 2, "same.tif", "same.tif" },
        { "an existing output is kept", "five.tif", 9, "n1.tif", "old2.tif" },
    };
    // For every case the split must fail with a reason and create none of the possible output
    // names. With five pages, only split points 1 to 4 give both parts pages.
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(TiffSplitter::Split(File(c.source), c.page, File(c.first), File(c.second), error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(Path("n1.tif"))) << c.name;
        EXPECT_FALSE(QFileInfo::exists(Path("n2.tif"))) << c.name;
        EXPECT_FALSE(QFileInfo::exists(Path("same.tif"))) << c.name;
    }
    // The existing output must be kept byte for byte after all the failed splits.
    EXPECT_EQ(ReadBytes(Path("old2.tif")), QByteArray("an older second part"));
}

} // namespace
