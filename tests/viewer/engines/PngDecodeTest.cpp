// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/QtFilePath.h"
#include "tests/viewer/support/TestImages.h"

#include "viewer/engines/PageSourceFactory.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <png.h>

namespace {

using namespace TestImages;

// Largest difference of any channel of any pixel.
int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* one = reinterpret_cast<const uint32_t*>(a.constScanLine(y));
        const auto* other = reinterpret_cast<const uint32_t*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (int shift = 0; shift < 32; shift += 8)
                largest = std::max(largest,
                    std::abs(
                        static_cast<int>((one[x] >> shift) & 0xFF) - static_cast<int>((other[x] >> shift) & 0xFF)));
        }
    }
    return largest;
}

// Every layout a PNG can have decodes, row by row, to the pixels Qt's own
// reader makes of the file (16-bit samples may round one step apart). Not
// 16-bit RGB with a colour key: Qt 6.4's reader takes its rows for RGBA.
// Writes a PNG of `layout` at `path` and opens it.
std::unique_ptr<CPageSource> WriteAndOpen(const QString& path, QSize size, const PngLayout& layout, QString& error)
{
    WritePng(path, size.width(), size.height(), layout);
    return PageSourceFactory::Open(QtFilePath::FromQt(path), error);
}

TEST(PngDecode, EveryLayoutMatchesQtsReader)
{
    QTemporaryDir folder;
    struct Case {
        const char* name;
        PngLayout layout;
        int tolerance;
        QSize size = { 37, 23 };
    } const cases[] = {
        { "RGBA 8", { PNG_COLOR_TYPE_RGBA, 8 }, 0 },
        { "RGBA 16", { PNG_COLOR_TYPE_RGBA, 16 }, 1 },
        { "RGB 8", { PNG_COLOR_TYPE_RGB, 8 }, 0 },
        { "RGB 8 with a colour key", { PNG_COLOR_TYPE_RGB, 8, true }, 0 },
        { "grey 1", { PNG_COLOR_TYPE_GRAY, 1 }, 0 },
        { "grey 4 with a colour key", { PNG_COLOR_TYPE_GRAY, 4, true }, 0 },
        { "grey 8", { PNG_COLOR_TYPE_GRAY, 8 }, 0 },
        { "grey 16", { PNG_COLOR_TYPE_GRAY, 16 }, 1 },
        { "grey and alpha 8", { PNG_COLOR_TYPE_GRAY_ALPHA, 8 }, 0 },
        { "grey and alpha 16", { PNG_COLOR_TYPE_GRAY_ALPHA, 16 }, 1 },
        { "palette 8 with alpha", { PNG_COLOR_TYPE_PALETTE, 8 }, 0 },
        { "palette 2 with alpha", { PNG_COLOR_TYPE_PALETTE, 2 }, 0 },
        { "RGBA 8 interlaced", { PNG_COLOR_TYPE_RGBA, 8, false, true }, 0 },
        { "palette 4 interlaced", { PNG_COLOR_TYPE_PALETTE, 4, false, true }, 0 },
        // Passes without rows or columns: libpng leaves them out of the file.
        { "interlaced, 3 x 2", { PNG_COLOR_TYPE_RGBA, 8, false, true }, 0, { 3, 2 } },
        { "interlaced, 1 x 9", { PNG_COLOR_TYPE_GRAY, 8, false, true }, 0, { 1, 9 } },
        { "interlaced, 9 x 1", { PNG_COLOR_TYPE_RGB, 16, false, true }, 1, { 9, 1 } },
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(QStringLiteral("%1.png").arg(c.name));
        QString error;
        const std::unique_ptr<CPageSource> source = WriteAndOpen(path, c.size, c.layout, error);
        ASSERT_TRUE(source) << c.name << ": " << error.toStdString();
        ASSERT_EQ(source->PageSize(0), c.size) << c.name;
        const QImage ours = source->Render(0, c.size, QRect(QPoint(0, 0), c.size), error);
        ASSERT_EQ(ours.size(), c.size) << c.name << ": " << error.toStdString();
        const QImage qts = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_LE(LargestDifference(ours.convertToFormat(QImage::Format_ARGB32_Premultiplied), qts), c.tolerance)
            << c.name;
        // A clip of a shrunk page is that part of the whole shrunk page.
        const QSize half = (c.size / 2).expandedTo(QSize(1, 1));
        const QImage whole = source->Render(0, half, QRect(QPoint(0, 0), half), error);
        const QRect clip(half.width() / 4, half.height() / 4, (half.width() + 1) / 2, (half.height() + 1) / 2);
        EXPECT_EQ(source->Render(0, half, clip, error), whole.copy(clip)) << c.name;
    }
}

// An interlaced PNG gives its first pass, every eighth pixel of every
// eighth row, as a rough page for the view to show until the page comes: it
// costs 1/64 of the pixels. A PNG stored row after row gives none.
TEST(PngDecode, AnInterlacedPageGivesItsFirstPassAsARoughPage)
{
    QTemporaryDir folder;
    struct Case {
        const char* name;
        PngLayout layout;
        QSize size;
        QSize rough; // the first pass's size: every eighth column and row
    } const cases[] = {
        { "RGBA 8", { PNG_COLOR_TYPE_RGBA, 8, false, true }, { 77, 45 }, { 10, 6 } },
        { "palette 4", { PNG_COLOR_TYPE_PALETTE, 4, false, true }, { 64, 17 }, { 8, 3 } },
        { "grey 8, one column", { PNG_COLOR_TYPE_GRAY, 8, false, true }, { 1, 9 }, { 1, 2 } },
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(QStringLiteral("%1.png").arg(c.name));
        QString error;
        const std::unique_ptr<CPageSource> source = WriteAndOpen(path, c.size, c.layout, error);
        ASSERT_TRUE(source) << c.name << ": " << error.toStdString();
        // Asked for a view larger than the pass, it gives the pass as it is.
        const QImage rough = source->RenderCoarse(0, c.size * 4, error);
        ASSERT_EQ(rough.size(), c.rough) << c.name << ": " << error.toStdString();
        const QImage page = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < rough.height(); ++y) {
            for (int x = 0; x < rough.width(); ++x)
                ASSERT_EQ(rough.pixel(x, y), page.pixel(8 * x, 8 * y)) << c.name << " at " << x << "," << y;
        }
        // For a smaller view it is shrunk to the view.
        const QSize smaller = (c.rough / 2).expandedTo(QSize(1, 1));
        EXPECT_EQ(source->RenderCoarse(0, smaller, error).size(), smaller) << c.name;
    }
    QString error;
    const std::unique_ptr<CPageSource> source
        = WriteAndOpen(folder.filePath("plain.png"), QSize(40, 40), { PNG_COLOR_TYPE_RGB, 8 }, error);
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->RenderCoarse(0, QSize(40, 40), error).isNull());
}

// `png` with the compressed pixels of its IDATs dealt out anew: into IDATs
// of `sizes` bytes in turn (0 makes an empty one), with `extra` bytes after
// the compressed stream's end.
QByteArray Rechunked(const QByteArray& png, const std::vector<qsizetype>& sizes, const QByteArray& extra = {})
{
    QByteArray before = png.left(8);
    QByteArray pixels;
    QByteArray after;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const qsizetype length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray chunk = png.mid(at, length + 12);
        if (chunk.mid(4, 4) == "IDAT")
            pixels += chunk.mid(8, length);
        else
            (pixels.isEmpty() ? before : after) += chunk;
        at += length + 12;
    }
    pixels += extra;
    QByteArray idats;
    for (qsizetype at = 0, turn = 0; at < pixels.size(); ++turn) {
        const qsizetype size = sizes[static_cast<size_t>(turn) % sizes.size()];
        idats += PngChunk("IDAT", pixels.mid(at, size));
        at += size;
    }
    return before + idats + after;
}

// The rows are the same however the file's writer cut its compressed
// pixels into chunks, and whatever it left after their end.
TEST(PngDecode, HowThePixelsAreCutIntoChunksChangesNothing)
{
    QTemporaryDir folder;
    const QImage picture = Noise(300, 200, 7);
    const QString original = folder.filePath("original.png");
    ASSERT_TRUE(picture.save(original, "png"));
    const QByteArray png = ReadBytes(original);
    const struct {
        const char* name;
        std::vector<qsizetype> sizes;
        QByteArray extra;
    } cases[] = {
        { "one IDAT", { 1 << 30 }, {} },
        { "IDATs of 1 to 7 bytes, some empty", { 1, 0, 7, 3, 0, 5 }, {} },
        { "IDATs of 100 KB", { 100000 }, {} },
        { "bytes after the stream's end", { 5000 }, QByteArray(3000, '\x5A') },
    };
    const QImage expected = QImage(original).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QStringLiteral("%1.png").arg(c.name));
        WriteBytes(path, Rechunked(png, c.sizes, c.extra));
        QString error;
        const std::unique_ptr<CPageSource> source = PageSourceFactory::Open(QtFilePath::FromQt(path), error);
        ASSERT_TRUE(source) << error.toStdString();
        const QImage shown = source->Render(0, picture.size(), picture.rect(), error);
        ASSERT_EQ(shown.size(), picture.size()) << error.toStdString();
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(LargestDifference(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected), 0);
    }
}

// A chunk of compressed pixels whose CRC is wrong is where the page's rows
// end: the ones before it show, and the note says why the rest does not.
TEST(PngDecode, AnIdatWithAWrongCrcEndsThePageThere)
{
    QTemporaryDir folder;
    const QImage picture = Noise(256, 256, 11);
    const QString original = folder.filePath("original.png");
    ASSERT_TRUE(picture.save(original, "png"));
    QByteArray png = Rechunked(ReadBytes(original), { 16384 });
    // The CRC of the fourth of about twelve IDATs.
    qsizetype idat = -1;
    for (int found = 0; found < 4; ++found)
        idat = png.indexOf("IDAT", idat + 1);
    ASSERT_GT(idat, 0);
    png[idat + 4 + 16384] = static_cast<char>(png[idat + 4 + 16384] ^ 0x01);
    const QString broken = folder.filePath("broken.png");
    WriteBytes(broken, png);

    QString error;
    const std::unique_ptr<CPageSource> source = PageSourceFactory::Open(QtFilePath::FromQt(broken), error);
    ASSERT_TRUE(source) << error.toStdString();
    const QImage shown = source->Render(0, picture.size(), picture.rect(), error);
    ASSERT_EQ(shown.size(), picture.size()) << error.toStdString();
    EXPECT_TRUE(error.startsWith("damaged: shown up to row ")) << error.toStdString();
    EXPECT_TRUE(error.contains("IDAT: CRC error")) << error.toStdString();
    const QImage expected = QImage(original).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(shown.pixel(100, 10), expected.pixel(100, 10)) << "a row before the broken chunk";
    EXPECT_EQ(qAlpha(shown.pixel(100, 250)), 0) << "a row after it";
}

} // namespace
