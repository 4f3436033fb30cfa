// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/QtFilePath.h"
#include "tests/viewer/support/TestImages.h"

#include "viewer/engines/PageSourceFactory.h"
#include "viewer/save/DocumentSaver.h"
#include "viewer/save/TiffEncoder.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

using namespace TestImages;
using namespace std::string_view_literals;

class Save : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Quadrants(64, 48).save(Path("source.png"), "png"));
        WriteTiff(Path("five.tif"), FivePages());
    }

    QString Path(const QString& name) const { return m_folder.filePath(name); }
    std::filesystem::path File(const QString& name) const { return QtFilePath::FromQt(Path(name)); }

    std::unique_ptr<CPageSource> Open(const QString& name) const
    {
        QString error;
        std::unique_ptr<CPageSource> source = PageSourceFactory::Open(File(name), error);
        EXPECT_TRUE(source) << name.toStdString() << ": " << error.toStdString();
        return source;
    }

    bool SaveFrom(const QString& sourceName, int shown, const QString& target, const QString& format, int a, int b,
        QString* reason = nullptr) const
    {
        const std::unique_ptr<CPageSource> source = Open(sourceName);
        QString error;
        const bool saved = source && DocumentSaver::Save(*source, shown, File(target), format, a, b, error);
        if (reason)
            *reason = error;
        return saved;
    }

    QImage Page(CPageSource& source, int index) const
    {
        QString error;
        const QSize size = source.PageSize(index);
        return source.Render(index, size, QRect(QPoint(0, 0), size), error);
    }

    QStringList FolderEntries() const { return QDir(m_folder.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir m_folder;
};

enum class Check { Colour, Grey, Bilevel };

struct FormatCase {
    const char* format;
    std::string_view signature; // the written file's first bytes
    int tolerance;
    Check check = Check::Colour;
};

const FormatCase kFormats[] = {
    { "Bmp", "BM"sv, 0 },
    { "JPG", "\xFF\xD8\xFF"sv, 10 },
    { "TIF", "II*"sv, 0 },
    { "PDF", "%PDF-"sv, 1 },
    { "WBMP", "\0\0"sv, 0, Check::Bilevel },
    { "GIF", "GIF8"sv, 0 },
    { "PCX", "\x0A"sv, 0 },
    { "TGA", ""sv, 0 },
    { "ICO", "\0\0\1\0"sv, 0 },
    { "JP2", "\0\0\0\x0CjP  "sv, 6 },
    { "JPC", "\xFF\x4F\xFF\x51"sv, 6 }, // a raw codestream, not a boxed file
    { "RAS", "\x59\xA6\x6A\x95"sv, 0 },
    { "PGX", "PG ML"sv, 2, Check::Grey },
    { "PNM", "P6"sv, 0 }, // binary, not ASCII
    { "PNG", "\x89PNG"sv, 0 },
};

void ExpectPixels(const QImage& image, const FormatCase& c)
{
    if (c.check == Check::Bilevel) {
        // Bright white stays white and dark blue turns black.
        EXPECT_EQ(qGray(image.pixel(image.width() * 3 / 4, image.height() * 3 / 4)), 255) << c.format;
        EXPECT_EQ(qGray(image.pixel(image.width() / 4, image.height() * 3 / 4)), 0) << c.format;
        return;
    }
    EXPECT_LE(QuadrantError(image, c.check == Check::Grey), c.tolerance) << c.format;
}

// Every format round-trips: the file is what its format says, reopens with
// the size the two integers asked for, and shows the source's pixels.
TEST_F(Save, EveryFormatRoundTripsAtTheRequestedSize)
{
    for (const FormatCase& c : kFormats) {
        const QString target = QStringLiteral("out.%1").arg(QString::fromLatin1(c.format).toLower());
        QString reason;
        ASSERT_TRUE(SaveFrom("source.png", 0, target, QString::fromLatin1(c.format).toLower(), 160, 120, &reason))
            << c.format << ": " << reason.toStdString();
        const QByteArray head = ReadBytes(Path(target)).left(16);
        EXPECT_TRUE(head.startsWith(QByteArray(c.signature.data(), static_cast<qsizetype>(c.signature.size()))))
            << c.format;
        const std::unique_ptr<CPageSource> saved = Open(target);
        ASSERT_TRUE(saved) << c.format;
        EXPECT_EQ(saved->PageCount(), 1) << c.format;
        EXPECT_EQ(saved->PageSize(0), QSize(160, 120)) << c.format;
        ExpectPixels(Page(*saved, 0), c);
    }
}

TEST_F(Save, DocumentFormatsTakeEveryPageOthersThePageShown)
{
    // Pages keep their own sizes when neither integer is positive, except
    // in a GIF, whose frames share the largest page's canvas. A single-page
    // format gets the page shown, the fourth. Every format of the dialog's
    // list is here, each with the pages a user finds on reading it back.
    const std::vector<TiffPage> pages = FivePages();
    const auto sizeOf = [&pages](size_t index) { return QSize(pages[index].width, pages[index].height); };
    const QSize shown = sizeOf(3);
    struct Case {
        const char* format;
        int pages;
        QSize first;
        QSize last;
    } const cases[] = { { "TIF", 5, sizeOf(0), sizeOf(4) }, { "PDF", 5, sizeOf(0), sizeOf(4) },
        { "GIF", 5, { 100, 64 }, { 100, 64 } }, { "PNG", 1, shown, shown }, { "Bmp", 1, shown, shown },
        { "JPG", 1, shown, shown }, { "WBMP", 1, shown, shown }, { "PCX", 1, shown, shown }, { "TGA", 1, shown, shown },
        { "ICO", 1, shown, shown }, { "JP2", 1, shown, shown }, { "JPC", 1, shown, shown }, { "RAS", 1, shown, shown },
        { "PGX", 1, shown, shown }, { "PNM", 1, shown, shown } };
    for (const Case& c : cases) {
        const QString target = QStringLiteral("doc.%1").arg(QString::fromLatin1(c.format).toLower());
        ASSERT_TRUE(SaveFrom("five.tif", 3, target, QString::fromLatin1(c.format), 0, 0)) << c.format;
        const std::unique_ptr<CPageSource> saved = Open(target);
        ASSERT_TRUE(saved);
        ASSERT_EQ(saved->PageCount(), c.pages) << c.format;
        EXPECT_EQ(saved->PageSize(0), c.first) << c.format;
        EXPECT_EQ(saved->PageSize(c.pages - 1), c.last) << c.format;
    }
}

TEST_F(Save, OneIntegerKeepsTheAspectAndIconsFitIn256)
{
    ASSERT_TRUE(SaveFrom("source.png", 0, "wide.png", "PNG", 320, 0));
    EXPECT_EQ(Open("wide.png")->PageSize(0), QSize(320, 240));
    ASSERT_TRUE(SaveFrom("source.png", 0, "tall.png", "PNG", -1, 24));
    EXPECT_EQ(Open("tall.png")->PageSize(0), QSize(32, 24));
    ASSERT_TRUE(SaveFrom("source.png", 0, "icon.ico", "ICO", 1024, 512));
    EXPECT_EQ(Open("icon.ico")->PageSize(0), QSize(256, 128));
}

TEST_F(Save, PdfKeepsPixelsExactly)
{
    ASSERT_TRUE(SaveFrom("source.png", 0, "lossless.pdf", "PDF", 0, 0));
    const QByteArray pdf = ReadBytes(Path("lossless.pdf"));
    EXPECT_TRUE(pdf.contains("/FlateDecode"));
    EXPECT_FALSE(pdf.contains("/DCTDecode"));
    const std::unique_ptr<CPageSource> saved = Open("lossless.pdf");
    ASSERT_EQ(saved->PageSize(0), QSize(64, 48));
    EXPECT_EQ(QuadrantError(Page(*saved, 0)), 0);
}

// The colour of the first image of a PDF as this program writes it: one
// Flate stream of 8-bit RGB. poppler resamples images as it draws them, so
// only the stream itself shows the pixels stored.
QImage PdfImagePixels(const QByteArray& pdf)
{
    const QRegularExpressionMatch image
        = QRegularExpression(QStringLiteral("/Width (\\d+) /Height (\\d+) /ColorSpace /DeviceRGB[^>]*>>\nstream\n"))
              .match(QString::fromLatin1(pdf));
    if (!image.hasMatch())
        return {};
    QImage pixels(image.captured(1).toInt(), image.captured(2).toInt(), QImage::Format_RGB888);
    z_stream zlib {};
    inflateInit(&zlib);
    zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pdf.constData() + image.capturedEnd()));
    zlib.avail_in = static_cast<uInt>(pdf.size() - image.capturedEnd());
    for (int y = 0; y < pixels.height(); ++y) {
        zlib.next_out = pixels.scanLine(y);
        zlib.avail_out = static_cast<uInt>(pixels.width() * 3);
        const int result = inflate(&zlib, Z_SYNC_FLUSH);
        if ((result != Z_OK && result != Z_STREAM_END) || zlib.avail_out != 0) {
            inflateEnd(&zlib);
            return {};
        }
    }
    inflateEnd(&zlib);
    return pixels.convertToFormat(QImage::Format_RGB32);
}

// TIFF and PDF are written a band of rows at a time, enlarged from the page
// band by band; PNG takes the page whole. Both hold the same pixels, so no
// seam lies where one band meets the next.
TEST_F(Save, PagesWrittenInBandsMatchThePageWrittenWhole)
{
    QImage gradient(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y) {
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    }
    ASSERT_TRUE(gradient.save(Path("gradient.png"), "png"));
    for (const QSize size : { QSize(200, 150), QSize(64, 130), QSize(30, 100) }) {
        ASSERT_TRUE(SaveFrom("gradient.png", 0, "whole.png", "PNG", size.width(), size.height()));
        const QImage whole = Page(*Open("whole.png"), 0).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(whole.size(), size);
        for (const char* format : { "TIF", "PDF" }) {
            const QString target = QStringLiteral("bands.%1").arg(QString::fromLatin1(format).toLower());
            ASSERT_TRUE(SaveFrom("gradient.png", 0, target, format, size.width(), size.height())) << format;
            const QImage banded = QLatin1String(format) == QLatin1String("PDF")
                ? PdfImagePixels(ReadBytes(Path(target)))
                : Page(*Open(target), 0).convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(banded, whole) << format << " at " << size.width() << " x " << size.height();
        }
    }
}

// A page with transparency keeps it in a PDF: its soft mask is written in a
// second pass over the bands, so the page shows over white as it should.
TEST_F(Save, PdfKeepsTransparencyFromItsSecondPass)
{
    QImage fading(64, 48, QImage::Format_ARGB32);
    for (int x = 0; x < fading.width(); ++x) {
        for (int y = 0; y < fading.height(); ++y)
            fading.setPixel(x, y, qRgba(0, 0, 255, 255 - x * 4));
    }
    ASSERT_TRUE(fading.save(Path("fading.png"), "png"));
    ASSERT_TRUE(SaveFrom("fading.png", 0, "fading.pdf", "PDF", 160, 120));
    EXPECT_TRUE(ReadBytes(Path("fading.pdf")).contains("/SMask"));
    const QImage shown = Page(*Open("fading.pdf"), 0);
    ASSERT_EQ(shown.size(), QSize(160, 120));
    const QColor left = shown.pixelColor(1, 60);
    const QColor right = shown.pixelColor(158, 60);
    EXPECT_LE(left.red(), 10); // blue, opaque
    EXPECT_GE(right.red(), 230); // nearly transparent over white paper
}

// The largest page the integers give could not be stored in a classic
// TIFF if it did not compress; ordinary pages stay classic, which more
// readers take.
TEST(TiffOutput, OnlyPagesTooLargeForClassicOffsetsMakeABigTiff)
{
    EXPECT_TRUE(CTiffEncoder::NeedsBigTiff(int64_t { 32767 } * 32767));
    EXPECT_FALSE(CTiffEncoder::NeedsBigTiff(int64_t { 30000 } * 30000));
    EXPECT_FALSE(CTiffEncoder::NeedsBigTiff(int64_t { 1240 } * 1760));
}

TEST_F(Save, AFailedSaveLeavesTheExistingFileAndNoLeftovers)
{
    struct Case {
        const char* name;
        const char* format;
        int a;
        int b;
    } const cases[] = {
        { "unknown format", "WEBP", 0, 0 },
        { "output too large to hold", "PNG", 32767, 32767 },
        { "document format, output too large", "TIF", 60000, 60000 },
    };
    const QByteArray precious("precious contents");
    for (const Case& c : cases) {
        WriteBytes(Path("keep.png"), precious);
        const QStringList before = FolderEntries();
        QString reason;
        EXPECT_FALSE(SaveFrom("source.png", 0, "keep.png", c.format, c.a, c.b, &reason)) << c.name;
        EXPECT_FALSE(reason.isEmpty()) << c.name;
        EXPECT_EQ(ReadBytes(Path("keep.png")), precious) << c.name;
        EXPECT_EQ(FolderEntries(), before) << c.name;
    }
    QString reason;
    EXPECT_FALSE(SaveFrom("source.png", 0, "no/such/folder/x.png", "PNG", 0, 0, &reason));
}

TEST_F(Save, SavingOverTheFileBeingViewedIsSafe)
{
    const std::unique_ptr<CPageSource> viewed = Open("five.tif");
    QString error;
    ASSERT_TRUE(DocumentSaver::Save(*viewed, 0, File("five.tif"), "TIF", 32, 24, error)) << error.toStdString();
    // The open document still reads its old pages; the file holds the new.
    EXPECT_FALSE(Page(*viewed, 4).isNull());
    const std::unique_ptr<CPageSource> reopened = Open("five.tif");
    ASSERT_EQ(reopened->PageCount(), 5);
    EXPECT_EQ(reopened->PageSize(2), QSize(32, 24));
}

} // namespace

namespace {

// A save writes the page as it shows: a photo stored turned comes out
// upright, a page of today's formats like any other, a page with a profile
// in sRGB; and a page cut off is not written as if it were whole.
TEST_F(Save, PagesAreSavedAsTheyShow)
{
    const QImage stored = Quadrants(64, 48);
    WriteTiff(Path("turned.tif"), { { 64, 48, COMPRESSION_LZW } });
    ASSERT_TRUE(RunTool(m_folder.path(), "exiftool", { "-q", "-overwrite_original", "-Orientation#=6", "turned.tif" }));
    ASSERT_TRUE(RunTool(m_folder.path(), "cwebp", { "-quiet", "-lossless", "source.png", "-o", "source.webp" }));
    const QByteArray noise = [&] {
        EXPECT_TRUE(Noise(256, 256, 3).save(Path("noise.png"), "png"));
        return ReadBytes(Path("noise.png"));
    }();
    WriteBytes(Path("cut.png"), noise.left(noise.size() / 2));

    ASSERT_TRUE(SaveFrom("turned.tif", 0, "upright.png", "PNG", 0, 0));
    const QImage upright(Path("upright.png"));
    ASSERT_EQ(upright.size(), QSize(48, 64));
    const QImage expected = Upright(stored, 6);
    for (const QPoint at : { QPoint(12, 16), QPoint(36, 16), QPoint(12, 48), QPoint(36, 48) })
        EXPECT_EQ(upright.pixelColor(at), expected.pixelColor(at)) << at.x() << "," << at.y();

    ASSERT_TRUE(SaveFrom("source.webp", 0, "from-webp.bmp", "Bmp", 0, 0));
    EXPECT_EQ(QuadrantError(QImage(Path("from-webp.bmp"))), 0);

    QString reason;
    EXPECT_FALSE(SaveFrom("cut.png", 0, "from-cut.png", "PNG", 0, 0, &reason));
    EXPECT_TRUE(reason.startsWith("damaged: ")) << reason.toStdString();
    EXPECT_FALSE(QFile::exists(Path("from-cut.png")));
}

} // namespace
