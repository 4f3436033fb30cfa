// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/QtFilePath.h"
#include "tests/viewer/support/AnimatedPng.h"
#include "tests/viewer/support/TestImages.h"

#include "viewer/engines/PageSourceFactory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

namespace {

using namespace TestImages;

class EngineDamage : public testing::Test {
protected:
    QString Path(const QString& name) const { return m_folder.filePath(name); }

    // Opens and renders page 1 as the view would; a failure at either step
    // must come with a reason.
    bool OpensAndRenders(const QString& name, QString& error) const
    {
        ViewerErrorKind kind = ViewerErrorKind::None;
        return OpensAndRenders(name, error, kind);
    }
    bool OpensAndRenders(const QString& name, QString& error, ViewerErrorKind& kind) const
    {
        const std::unique_ptr<CPageSource> source
            = PageSourceFactory::Open(QtFilePath::FromQt(Path(name)), error, kind);
        if (!source)
            return false;
        // The first page, and the last, which damage part way reaches first.
        for (const int index : { 0, source->PageCount() - 1 }) {
            const QSize size = source->PageSize(index).boundedTo(QSize(640, 480));
            if (source->Render(index, size, QRect(QPoint(0, 0), size), error).isNull())
                return false;
        }
        return true;
    }

    QTemporaryDir m_folder;
};

// A valid PNG whose header claims `width` x `height` over a tiny stream.
QByteArray LyingPng(quint32 width, quint32 height, bool interlaced = false)
{
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8; // bits
    header[9] = 2; // RGB
    header[12] = interlaced ? 1 : 0;
    QByteArray pixels(64, '\0');
    uLongf packedSize = compressBound(64);
    QByteArray packed(static_cast<qsizetype>(packedSize), '\0');
    compress(
        reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(pixels.constData()), 64);
    packed.resize(static_cast<qsizetype>(packedSize));
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", packed)
        + PngChunk("IEND", {});
}

// A TIFF that claims a page of `width` x `height` in one strip of
// `rows` rows, with almost no data behind it.
void WriteLyingTiff(const QString& path, uint32_t width, uint32_t height, uint32_t rows)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    ASSERT_NE(tiff, nullptr);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, rows);
    const std::vector<uint8_t> row(width, 0);
    TIFFWriteScanline(tiff, const_cast<uint8_t*>(row.data()), 0, 0);
    TIFFClose(tiff);
}

// A GIF whose logical screen claims 65535 x 65535 around a 1x1 frame.
QByteArray LyingGif()
{
    QByteArray gif("GIF89a", 6);
    gif += QByteArray("\xFF\xFF\xFF\xFF\x80\0\0", 7); // screen, global palette of 2
    gif += QByteArray(6, '\0'); // the palette
    gif += QByteArray("\x2C\0\0\0\0\x01\0\x01\0\0", 10); // one 1x1 frame
    gif += QByteArray("\x02\x02\x44\x01\0\x3B", 6); // its pixels, trailer
    return gif;
}

// A Sun raster header for 60000 x 60000 8-bit pixels and no pixels.
QByteArray LyingSunRaster()
{
    QByteArray header(32, '\0');
    const quint32 fields[] = { 0x59A66A95, 60000, 60000, 8, 0, 1, 0, 0 };
    for (int i = 0; i < 8; ++i)
        qToBigEndian(fields[i], header.data() + 4 * i);
    return header;
}

TEST_F(EngineDamage, BombsAndLyingHeadersFailWithAReason)
{
    WriteBytes(Path("png-bomb.png"), LyingPng(100000, 100000));
    WriteBytes(Path("gif-bomb.gif"), LyingGif());
    WriteBytes(Path("ras-bomb.ras"), LyingSunRaster());
    WriteLyingTiff(Path("huge.tif"), 1000000, 1000000, 1);
    WriteLyingTiff(Path("one-strip.tif"), 20000, 20000, 20000);
    for (const char* name : { "png-bomb.png", "gif-bomb.gif", "ras-bomb.ras", "huge.tif", "one-strip.tif" }) {
        QString error;
        EXPECT_FALSE(OpensAndRenders(name, error)) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
    }
}

TEST_F(EngineDamage, FilesThatCannotBeOpenedFailWithTheirKindAndAReason)
{
    WriteBytes(Path("empty.png"), {});
    WriteBytes(Path("text.png"), "just some text, no image at all");
    WriteBytes(Path("fake.pdf"), "%PDF-1.4\nnot really\n");
    WriteBytes(Path("fake.tif"), QByteArray("II*\0\xFF\xFF\xFF\x7F", 8));
    WriteBytes(Path("huge.png"), LyingPng(60000, 60000));
    WriteBytes(Path("flat.png"), LyingPng(0, 100));
    QDir(m_folder.path()).mkdir("folder.png");
    WriteBytes(Path("locked.png"), LyingPng(10, 10));
    QFile(Path("locked.png")).setPermissions({});
    const bool superuser = geteuid() == 0; // reads whatever the permissions say
    struct Case {
        const char* name;
        ViewerErrorKind kind;
    } const cases[] = {
        { "missing.png", ViewerErrorKind::Missing },
        { "folder.png", ViewerErrorKind::NotAFile },
        { "locked.png", ViewerErrorKind::Unreadable },
        { "text.png", ViewerErrorKind::Unsupported },
        { "empty.png", ViewerErrorKind::Damaged },
        { "fake.pdf", ViewerErrorKind::Damaged },
        { "fake.tif", ViewerErrorKind::Damaged },
        { "flat.png", ViewerErrorKind::Damaged },
        { "huge.png", ViewerErrorKind::TooLarge },
    };
    for (const Case& c : cases) {
        if (superuser && c.kind == ViewerErrorKind::Unreadable)
            continue;
        QString error;
        ViewerErrorKind kind = ViewerErrorKind::None;
        EXPECT_FALSE(OpensAndRenders(c.name, error, kind)) << c.name;
        EXPECT_EQ(kind, c.kind) << c.name << ": " << error.toStdString();
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
}

// Truncated and corrupted copies of good files of every engine: each either
// shows what it can or fails with a reason; none crashes or hangs.
TEST_F(EngineDamage, TruncatedAndCorruptedFilesNeverCrash)
{
    const QImage image = Quadrants(64, 48);
    ASSERT_TRUE(image.save(Path("good.png"), "png"));
    ASSERT_TRUE(image.save(Path("good.jpg"), "jpeg"));
    ASSERT_TRUE(image.save(Path("good.bmp"), "bmp"));
    WriteWithMagick(Path("good.psd"), "PSD", { image });
    WriteWithMagick(Path("good.jp2"), "JP2", { image });
    WriteJpeg2000(Path("good.j2k"), image, { Jpeg2000Layout::Components::YCbCr420, 8, false, 3, 16, false });
    WriteWithMagick(Path("good.pcx"), "PCX", { image });
    WriteWithMagick(Path("good.tga"), "TGA", { image });
    WriteWithMagick(Path("good.ico"), "ICO", { image });
    WriteWithMagick(Path("good.ras"), "SUN", { image });
    WriteWithMagick(Path("good.wbmp"), "WBMP", { image });
    WriteWithMagick(Path("good.pgx"), "PGX", { image });
    WriteBytes(Path("good-rle.tga"), HugeRleTga(300, 200, true));
    WriteWmf(Path("good.wmf"));
    WriteTiff(Path("good.tif"), FivePages());
    WritePdf(Path("good.pdf"), 3);
    WriteAnimatedGif(Path("good.gif"));
    WriteBytes(Path("good.apng"), ThreeFramePng());
    for (const char* name : { "good.png", "good.jpg", "good.bmp", "good.psd", "good.jp2", "good.j2k", "good.pcx",
             "good.tga", "good.ico", "good.ras", "good.wbmp", "good.pgx", "good-rle.tga", "good.wmf", "good.tif",
             "good.pdf", "good.gif", "good.apng" }) {
        const QByteArray bytes = ReadBytes(Path(name));
        ASSERT_FALSE(bytes.isEmpty()) << name;
        const QString suffix = QFileInfo(name).suffix();
        QByteArray flipped = bytes;
        for (qsizetype i = bytes.size() / 3; i < bytes.size(); i += 7)
            flipped[i] = static_cast<char>(~flipped[i]);
        const QByteArray damaged[] = { bytes.left(bytes.size() / 2), bytes.left(20), flipped };
        for (size_t variant = 0; variant < std::size(damaged); ++variant) {
            const QString damagedName = QStringLiteral("damaged-%1.%2").arg(variant).arg(suffix);
            WriteBytes(Path(damagedName), damaged[variant]);
            QString error;
            if (!OpensAndRenders(damagedName, error)) {
                EXPECT_FALSE(error.isEmpty()) << name << " variant " << variant;
            }
        }
    }
}

// A copy of `bytes` with `length` bytes at `offset` replaced by `with`.
QByteArray Patched(QByteArray bytes, qsizetype offset, const QByteArray& with)
{
    bytes.replace(offset, with.size(), with);
    return bytes;
}

// Each damaged file fails with a text that says what is wrong with it: the
// table holds words that text must contain.
TEST_F(EngineDamage, EachFailureSaysWhatIsWrongWithTheFile)
{
    ASSERT_TRUE(Quadrants(64, 48).save(Path("good.png"), "png"));
    ASSERT_TRUE(Quadrants(64, 48).save(Path("good.jpg"), "jpeg"));
    WriteAnimatedGif(Path("good.gif"));
    for (const char* coder : { "TGA", "SUN", "PCX", "PSD", "WBMP", "PGX", "ICO" })
        WriteWithMagick(Path(QStringLiteral("good.%1").arg(coder)), coder, { Quadrants(64, 48) });
    const auto magick = [this](const char* coder) { return ReadBytes(Path(QStringLiteral("good.%1").arg(coder))); };
    const QByteArray png = ReadBytes(Path("good.png"));
    const QByteArray jpeg = ReadBytes(Path("good.jpg"));
    const QByteArray gif = ReadBytes(Path("good.gif"));
    const qsizetype idat = png.indexOf("IDAT");
    const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(idat, 0);
    ASSERT_GT(frame, 0);

    struct Case {
        const char* name;
        QByteArray bytes;
        const char* words;
    } const cases[] = {
        { "width-0.png", LyingPng(0, 10), "Image width is zero" },
        { "side-bomb.png", LyingPng(10, 300000), "declares a height of 300000 pixels" },
        { "pixels-cut.png", png.left(idat + 30), "ends inside row" },
        { "pixels-garbled.png", Patched(png, idat + 8, QByteArray(8, '\x5A')), "PNG data is damaged" },
        { "header-cut.png", png.left(20), "ends inside the PNG header" },
        { "header-crc.png", Patched(png, 29, QByteArray(4, '\0')), "PNG data is damaged: IHDR: CRC error" },
        { "interlaced-short.png", LyingPng(12000, 12000, true), "pixel data ends inside row 1 of interlace pass 1" },
        { "width-0.jpg", Patched(jpeg, frame + 7, QByteArray(2, '\0')), "declares a width of 0" },
        { "tables-garbled.jpg", Patched(jpeg, jpeg.indexOf(QByteArray("\xFF\xC4", 2)) + 4, QByteArray(17, '\xFF')),
            "JPEG data is damaged: Bogus Huffman table" },
        { "cut.jpg", jpeg.left(jpeg.size() / 2), "JPEG data is damaged" },
        { "cut.gif", gif.left(40), "GIF data is damaged" },
        { "sides-bomb.gif", HugeGif(65535), "too large to show (65535 x 65535 pixels" },
        { "width-0.tif", OneStripGreyTiff(0, 10, 1, QByteArray(100, '\0')), "width" },
        { "strip-cut.tif", OneStripGreyTiff(100, 100, 1, QByteArray(100, '\0'), 10000), "ends inside rows 1 to" },
        { "sides-bomb.tif", OneStripGreyTiff(200000, 10, 1, QByteArray(100, '\0')), "declares a width of 200000" },
        { "cut.tga", magick("TGA").left(2000), "the file ends before its pixels" },
        { "width-0.tga", Patched(magick("TGA"), 12, QByteArray(2, '\0')), "the TGA image declares a width of 0" },
        { "cut.ras", magick("SUN").left(2000), "the file ends before its pixels" },
        { "type.ras", Patched(magick("SUN"), 20, QByteArray("\0\0\0\x09", 4)),
            "the Sun raster data is damaged: improper image header" },
        { "cut.pcx", magick("PCX").left(300), "the PCX data is damaged: " },
        { "cut.psd", magick("PSD").left(magick("PSD").size() / 2), "the Photoshop data is damaged: " },
        { "version.psd", Patched(magick("PSD"), 4, QByteArray("\0\7", 2)),
            "the Photoshop data is damaged: improper image header" },
        { "cut.wbmp", magick("WBMP").left(100), "the WBMP data is damaged: " },
        { "cut.pgx", magick("PGX").left(1000), "the file ends before its pixels" },
        { "empty.ico", QByteArray("\0\0\1\0\0\0", 6), "the file holds no icon image" },
        { "cut.ico", magick("ICO").left(3000), "the file ends before its pixels" },
        { "cut.wmf", RedRectangleWmf(100, 50, 96).left(30), "the WMF data is damaged: " },
    };
    for (const Case& c : cases) {
        WriteBytes(Path(c.name), c.bytes);
        QString error;
        EXPECT_FALSE(OpensAndRenders(c.name, error)) << c.name;
        EXPECT_TRUE(error.contains(QLatin1String(c.words))) << c.name << ": " << error.toStdString();
        // ImageMagick's reasons end with the file it read and the place in
        // its own sources, which say nothing to the user.
        EXPECT_FALSE(error.contains(QLatin1String("@ ")) || error.contains(QLatin1Char('`')))
            << c.name << ": " << error.toStdString();
    }
}

} // namespace

namespace {

// `picture`'s green channel as a grey TIFF of strips of 16 rows, written
// as scanners do: the directory first, then the strips, so that a file cut
// off keeps its directory and its first strips.
QByteArray GreyStripsTiff(const QImage& picture)
{
    const quint32 width = static_cast<quint32>(picture.width());
    const quint32 height = static_cast<quint32>(picture.height());
    constexpr quint32 kRows = 16;
    const quint32 strips = (height + kRows - 1) / kRows;
    const auto u16 = [](QByteArray& bytes, quint32 value) {
        bytes.append(static_cast<char>(value & 0xFF));
        bytes.append(static_cast<char>(value >> 8 & 0xFF));
    };
    const auto u32 = [&](QByteArray& bytes, quint32 value) {
        u16(bytes, value & 0xFFFF);
        u16(bytes, value >> 16);
    };
    const struct {
        quint16 tag;
        quint32 count;
        quint32 value;
    } entries[] = { { 256, 1, width }, { 257, 1, height }, { 258, 1, 8 }, { 259, 1, 1 }, { 262, 1, 1 },
        { 273, strips, 0 }, { 277, 1, 1 }, { 278, 1, kRows }, { 279, strips, 0 } };
    const quint32 directoryEnd = 8 + 2 + 12 * std::size(entries) + 4;
    const quint32 offsets = directoryEnd;
    const quint32 counts = offsets + 4 * strips;
    const quint32 data = counts + 4 * strips;
    QByteArray file("II*\0", 4);
    u32(file, 8);
    u16(file, static_cast<quint32>(std::size(entries)));
    for (const auto& entry : entries) {
        u16(file, entry.tag);
        u16(file, 4); // LONG
        u32(file, entry.count);
        u32(file, entry.tag == 273 ? offsets : entry.tag == 279 ? counts : entry.value);
    }
    u32(file, 0);
    for (quint32 i = 0; i < strips; ++i)
        u32(file, data + i * kRows * width);
    for (quint32 i = 0; i < strips; ++i)
        u32(file, std::min(kRows, height - i * kRows) * width);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            file.append(static_cast<char>(qGreen(picture.pixel(x, y))));
    }
    return file;
}

// A file cut off part way (a download that stopped) shows the rows that
// are there, the rest transparent so that the view's background shows, and
// says so; other viewers show the same.
TEST_F(EngineDamage, CutOffFilesShowTheRowsThatAreThere)
{
    // Noise makes every row cost bytes, so that a cut at two thirds of the
    // file leaves about two thirds of the rows (a PNG's compressed rows come
    // in chunks of 8 KB, of which only whole ones are read).
    const QImage picture = Noise(256, 256, 12345);
    ASSERT_TRUE(picture.save(Path("whole.png"), "png"));
    ASSERT_TRUE(picture.save(Path("whole.jpg"), "jpeg", 95));
    ASSERT_TRUE(picture.save(Path("whole.bmp"), "bmp"));
    ASSERT_TRUE(picture.save(Path("whole.ppm"), "ppm"));
    WriteBytes(Path("whole.tif"), GreyStripsTiff(picture));
    WriteWithMagick(Path("whole.gif"), "GIF", { picture });
    const struct {
        const char* file;
        bool bottomUp; // the rows that are there are the bottom ones
        bool transparentRest = true; // Qt's GIF reader fills the rest itself
    } cases[] = { { "whole.png", false }, { "whole.jpg", false }, { "whole.bmp", true }, { "whole.ppm", false },
        { "whole.tif", false }, { "whole.gif", false, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray whole = ReadBytes(Path(c.file));
        const QString cut = QStringLiteral("cut-") + QLatin1String(c.file);
        WriteBytes(Path(cut), whole.left(whole.size() * 2 / 3));
        QString error;
        const std::unique_ptr<CPageSource> source = PageSourceFactory::Open(QtFilePath::FromQt(Path(cut)), error);
        ASSERT_TRUE(source) << error.toStdString();
        const QImage shown = source->Render(0, QSize(256, 256), QRect(0, 0, 256, 256), error);
        ASSERT_FALSE(shown.isNull()) << error.toStdString();
        EXPECT_TRUE(error.startsWith(QLatin1String("damaged: "))) << error.toStdString();
        const QPoint there(128, c.bottomUp ? 250 : 5);
        const QPoint missing(128, c.bottomUp ? 5 : 250);
        EXPECT_EQ(qAlpha(shown.pixel(there)), 255);
        if (c.transparentRest) {
            EXPECT_EQ(qAlpha(shown.pixel(missing)), 0) << "where the data does not reach, the background shows";
        }
    }
}

} // namespace
