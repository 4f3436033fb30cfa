// SPDX-License-Identifier: GPL-3.0-or-later
// The formats of today's photos and drawings (WebP, AVIF, HEIF, JPEG XL,
// SVG), each file made at test time by the format's own tool from one
// picture, opened and compared with that picture as it should show.

#include "base/QtFilePath.h"
#include "tests/viewer/support/TestImages.h"
#include "tests/viewer/support/ToolFolder.h"

#include "viewer/engines/ColourManagement.h"
#include "viewer/engines/PageSourceFactory.h"

#include <QFile>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <lcms2.h>

namespace {

using namespace TestImages;

// The largest channel difference between `a` and `b` at the centres of the
// quadrants of `a`'s size: where flat colours survive lossy coding.
int CentreError(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1000;
    int worst = 0;
    for (const QPoint centre : { QPoint(1, 1), QPoint(3, 1), QPoint(1, 3), QPoint(3, 3) }) {
        const QPoint p(centre.x() * a.width() / 4, centre.y() * a.height() / 4);
        const QColor x = a.pixelColor(p);
        const QColor y = b.pixelColor(p);
        worst = std::max({ worst, std::abs(x.red() - y.red()), std::abs(x.green() - y.green()),
            std::abs(x.blue() - y.blue()), std::abs(x.alpha() - y.alpha()) });
    }
    return worst;
}

// Expects the centres of the four quadrants of `shown` (64 x 48) to be
// within `tolerance` of the colours `want` gives for them.
void ExpectQuadrantCentres(
    const QImage& shown, const std::function<QColor(QPoint)>& want, int tolerance, const std::string& what = {})
{
    for (const QPoint centre : { QPoint(16, 12), QPoint(48, 12), QPoint(16, 36), QPoint(48, 36) }) {
        const QColor wanted = want(centre);
        const QColor got = shown.pixelColor(centre);
        EXPECT_LE(std::max({ std::abs(got.red() - wanted.red()), std::abs(got.green() - wanted.green()),
                      std::abs(got.blue() - wanted.blue()) }),
            tolerance)
            << what << " at " << centre.x() << "," << centre.y() << ": got " << got.name().toStdString() << ", want "
            << wanted.name().toStdString();
    }
}

class PhotoFormats : public ToolFolderTest {
protected:
    void SetUp() override { ASSERT_TRUE(Quadrants(64, 48).save(Path("q.png"), "png")); }

    // File `name` shown at 64 x 48 in sRGB; null, and a failure, when it
    // cannot be.
    QImage ShownInSrgb(const QString& name) const
    {
        const std::unique_ptr<CPageSource> source = Open(name);
        if (!source)
            return {};
        QString error;
        QImage shown = ColourManagement::Render(*source, 0, QSize(64, 48), QRect(0, 0, 64, 48), {}, error);
        EXPECT_FALSE(shown.isNull()) << name.toStdString() << ": " << error.toStdString();
        return shown;
    }
};

TEST_F(PhotoFormats, EachFormatShowsThePictureItsToolWrote)
{
    ASSERT_TRUE(Tool("cwebp", { "-quiet", "-lossless", "q.png", "-o", "lossless.webp" }));
    ASSERT_TRUE(Tool("cwebp", { "-quiet", "-q", "90", "q.png", "-o", "lossy.webp" }));
    ASSERT_TRUE(Tool("avifenc", { "--lossless", "q.png", "q.avif" }));
    ASSERT_TRUE(Tool("heif-enc", { "-q", "95", "q.png", "-o", "q.heic" }));
    ASSERT_TRUE(Tool("cjxl", { "-d", "0", "q.png", "q.jxl" }));
    ASSERT_TRUE(Tool("cjxl", { "-d", "1", "q.png", "lossy.jxl" }));
    const struct {
        const char* file;
        int tolerance;
    } cases[] = { { "lossless.webp", 0 }, { "lossy.webp", 12 }, { "q.avif", 2 }, { "q.heic", 12 }, { "q.jxl", 0 },
        { "lossy.jxl", 12 } };
    const QImage expected = Quadrants(64, 48).convertToFormat(QImage::Format_ARGB32);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::unique_ptr<CPageSource> source = Open(c.file);
        ASSERT_TRUE(source);
        EXPECT_EQ(source->PageCount(), 1);
        ASSERT_EQ(source->PageSize(0), QSize(64, 48));
        EXPECT_LE(CentreError(RenderWhole(*source, 0).convertToFormat(QImage::Format_ARGB32), expected), c.tolerance);
        // A smaller view shrinks the page as a whole.
        QString error;
        const QImage half = source->Render(0, QSize(32, 24), QRect(0, 0, 32, 24), error);
        EXPECT_LE(CentreError(half.convertToFormat(QImage::Format_ARGB32),
                      Quadrants(32, 24).convertToFormat(QImage::Format_ARGB32)),
            c.tolerance + 2)
            << error.toStdString();
    }
}

// An animated WebP's frames are its pages, as an animated GIF's are, and
// play with the delays and loop count that the WebP tool wrote.
TEST_F(PhotoFormats, AnimatedWebPFramesArePages)
{
    const QColor colours[] = { Qt::red, Qt::green, Qt::blue };
    QStringList arguments = { "-lossless", "-loop", "2", "-d", "250" };
    for (int i = 0; i < 3; ++i) {
        QImage frame(40, 30, QImage::Format_RGB32);
        frame.fill(colours[i]);
        ASSERT_TRUE(frame.save(Path(QStringLiteral("f%1.png").arg(i)), "png"));
        arguments << QStringLiteral("f%1.png").arg(i);
    }
    ASSERT_TRUE(Tool("img2webp",
        arguments << "-o"
                  << "anim.webp"));
    const std::unique_ptr<CPageSource> source = Open("anim.webp");
    ASSERT_TRUE(source);
    ASSERT_EQ(source->PageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(source->PageSize(i), QSize(40, 30));
        EXPECT_EQ(RenderWhole(*source, i).pixelColor(20, 15), colours[i]) << "frame " << i;
    }
    EXPECT_EQ(source->Timing().frameDelaysMs, (std::vector<int> { 250, 250, 250 }));
    EXPECT_EQ(source->Timing().plays, 2);
}

TEST_F(PhotoFormats, TransparencyStaysTransparent)
{
    QImage picture = Quadrants(64, 48).convertToFormat(QImage::Format_ARGB32);
    {
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(32, 24, 32, 24, QColor(0, 0, 0, 0));
    }
    ASSERT_TRUE(picture.save(Path("alpha.png"), "png"));
    ASSERT_TRUE(Tool("cwebp", { "-quiet", "-lossless", "-exact", "alpha.png", "-o", "alpha.webp" }));
    const std::unique_ptr<CPageSource> source = Open("alpha.webp");
    ASSERT_TRUE(source);
    const QImage shown = RenderWhole(*source, 0);
    EXPECT_TRUE(shown.hasAlphaChannel());
    EXPECT_EQ(qAlpha(shown.pixel(48, 36)), 0);
    EXPECT_EQ(shown.pixelColor(16, 12), QColor(Qt::red));
}

// A photo from a camera or a phone keeps the camera's orientation (EXIF,
// or TIFF's own tag, both written here by exiftool): every format shows it
// upright, whole and in any part of any size.
TEST_F(PhotoFormats, EveryFormatShowsUprightForEveryOrientation)
{
    const QImage stored = Quadrants(64, 48);
    ASSERT_TRUE(stored.save(Path("q.jpg"), "jpeg", 95));
    WriteTiff(Path("q.tif"), { { 64, 48, COMPRESSION_LZW } });
    ASSERT_TRUE(Tool("cwebp", { "-quiet", "-lossless", "q.png", "-o", "q.webp" }));
    // An animated PNG whose first frame is the picture.
    QImage second = stored;
    second.setPixelColor(0, 0, Qt::black);
    ASSERT_TRUE(stored.save(Path("f1.png")) && second.save(Path("f2.png")));
    ASSERT_TRUE(Tool("apngasm", { "q.apng", "f1.png", "f2.png" }));
    ASSERT_TRUE(ReadBytes(Path("q.apng")).contains("acTL"));
    const struct {
        const char* file;
        int tolerance;
    } formats[] = { { "q.jpg", 8 }, { "q.tif", 0 }, { "q.png", 0 }, { "q.webp", 0 }, { "q.apng", 0 } };
    for (const auto& format : formats) {
        for (int orientation = 1; orientation <= 8; ++orientation) {
            SCOPED_TRACE(std::string(format.file) + " orientation " + std::to_string(orientation));
            const QString name = QStringLiteral("o%1-%2").arg(orientation).arg(QLatin1String(format.file));
            ASSERT_TRUE(QFile::copy(Path(format.file), Path(name)));
            ASSERT_TRUE(Tool("exiftool",
                { "-q", "-overwrite_original", QStringLiteral("-Orientation#=%1").arg(orientation), name }));
            const std::unique_ptr<CPageSource> source = Open(name);
            ASSERT_TRUE(source);
            const QImage expected = Upright(stored, orientation).convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(source->PageSize(0), expected.size());
            EXPECT_LE(CentreError(RenderWhole(*source, 0).convertToFormat(QImage::Format_ARGB32), expected),
                format.tolerance);
            // Half the size, the right half only: the part that shows is the
            // part asked for.
            const QSize half = expected.size() / 2;
            QString error;
            const QImage right = source->Render(
                0, half, QRect(half.width() / 2, 0, half.width() - half.width() / 2, half.height()), error);
            ASSERT_EQ(right.size(), QSize(half.width() - half.width() / 2, half.height())) << error.toStdString();
            const QImage expectedHalf = expected.scaled(half).copy(half.width() / 2, 0, right.width(), right.height());
            const QColor top = right.pixelColor(right.width() / 2, right.height() / 4);
            const QColor bottom = right.pixelColor(right.width() / 2, 3 * right.height() / 4);
            const QColor wantTop = expectedHalf.pixelColor(right.width() / 2, right.height() / 4);
            const QColor wantBottom = expectedHalf.pixelColor(right.width() / 2, 3 * right.height() / 4);
            EXPECT_LE(std::abs(top.red() - wantTop.red()) + std::abs(top.green() - wantTop.green())
                    + std::abs(top.blue() - wantTop.blue()),
                3 * format.tolerance + 3);
            EXPECT_LE(std::abs(bottom.red() - wantBottom.red()) + std::abs(bottom.green() - wantBottom.green())
                    + std::abs(bottom.blue() - wantBottom.blue()),
                3 * format.tolerance + 3);
        }
    }
}

// An RGB profile of the given white point, primaries (CIE xy) and tone
// curve, as lcms2 writes it.
QByteArray RgbProfile(cmsCIExyY white, cmsCIExyYTRIPLE primaries, cmsToneCurve* curve)
{
    cmsToneCurve* curves[3] = { curve, curve, curve };
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

cmsToneCurve* SrgbCurve()
{
    const double parameters[5] = { 2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045 };
    return cmsBuildParametricToneCurve(nullptr, 4, parameters);
}

// `colour` of a page tagged with `profile`, as sRGB: lcms2's own answer.
QColor InSrgb(QColor colour, const QByteArray& profile)
{
    cmsHPROFILE in = cmsOpenProfileFromMem(profile.constData(), static_cast<cmsUInt32Number>(profile.size()));
    cmsHPROFILE out = cmsCreate_sRGBProfile();
    cmsHTRANSFORM transform = cmsCreateTransform(in, TYPE_RGB_8, out, TYPE_RGB_8, INTENT_PERCEPTUAL, 0);
    const uint8_t rgb[3] = { static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
        static_cast<uint8_t>(colour.blue()) };
    uint8_t converted[3] = {};
    cmsDoTransform(transform, rgb, converted, 1);
    cmsDeleteTransform(transform);
    cmsCloseProfile(in);
    cmsCloseProfile(out);
    return QColor(converted[0], converted[1], converted[2]);
}

// `jp2` with its colour box ("colr", inside the header box "jp2h") saying
// `icc` (method 2) instead of a named colour space.
QByteArray WithIccColourBox(QByteArray jp2, const QByteArray& icc)
{
    const auto be32 = [](const QByteArray& bytes, qsizetype at) {
        return quint32(quint8(bytes[at])) << 24 | quint32(quint8(bytes[at + 1])) << 16
            | quint32(quint8(bytes[at + 2])) << 8 | quint32(quint8(bytes[at + 3]));
    };
    const auto put32 = [](QByteArray& bytes, qsizetype at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
    };
    const qsizetype header = jp2.indexOf("jp2h") - 4;
    const qsizetype colour = jp2.indexOf("colr") - 4;
    const quint32 oldLength = be32(jp2, colour);
    QByteArray box(8, '\0');
    box.replace(4, 4, "colr");
    box += QByteArray("\x02\x00\x00", 3) + icc;
    put32(box, 0, static_cast<quint32>(box.size()));
    jp2.replace(colour, static_cast<qsizetype>(oldLength), box);
    put32(jp2, header, be32(jp2, header) + static_cast<quint32>(box.size()) - oldLength);
    return jp2;
}

// Colours inside every gamut here, so that a profile moves each of them.
QImage MutedQuadrants()
{
    QImage image(64, 48, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 32, 24, QColor(180, 60, 40));
    painter.fillRect(32, 0, 32, 24, QColor(60, 150, 90));
    painter.fillRect(0, 24, 32, 24, QColor(40, 70, 170));
    painter.fillRect(32, 24, 32, 24, QColor(128, 128, 128));
    return image;
}

// A page whose file carries an ICC profile (put in by exiftool) shows in
// sRGB: the profile's colours, not the stored numbers. A profile whose red
// and green primaries are swapped makes stored red show green.
TEST_F(PhotoFormats, EmbeddedProfilesBringTheirColoursToSrgb)
{
    const QImage stored = MutedQuadrants();
    ASSERT_TRUE(stored.save(Path("m.png"), "png"));
    ASSERT_TRUE(stored.save(Path("m.jpg"), "jpeg", 100));
    ASSERT_TRUE(stored.save(Path("m.tif"), "tiff"));
    ASSERT_TRUE(Tool("cwebp", { "-quiet", "-lossless", "m.png", "-o", "m.webp" }));
    const cmsCIExyY d65 { 0.3127, 0.3290, 1.0 };
    const struct {
        const char* name;
        QByteArray profile;
    } profiles[] = {
        { "adobe",
            RgbProfile(
                d65, { { 0.64, 0.33, 1 }, { 0.21, 0.71, 1 }, { 0.15, 0.06, 1 } }, cmsBuildGamma(nullptr, 2.19921875)) },
        { "prophoto",
            RgbProfile({ 0.3457, 0.3585, 1.0 }, { { 0.7347, 0.2653, 1 }, { 0.1596, 0.8404, 1 }, { 0.0366, 0.0001, 1 } },
                cmsBuildGamma(nullptr, 1.8)) },
        { "swapped", RgbProfile(d65, { { 0.30, 0.60, 1 }, { 0.64, 0.33, 1 }, { 0.15, 0.06, 1 } }, SrgbCurve()) },
    };
    const struct {
        const char* file;
        int tolerance;
    } formats[] = { { "m.jpg", 6 }, { "m.png", 2 }, { "m.tif", 2 }, { "m.webp", 2 }, { "m.bmp", 2 }, { "m.psd", 2 },
        { "m.jp2", 2 } };
    ASSERT_TRUE(Tool("convert", { "m.png", "m.jp2" }));
    for (const auto& profile : profiles) {
        WriteBytes(Path(QStringLiteral("%1.icc").arg(QLatin1String(profile.name))), profile.profile);
        for (const auto& format : formats) {
            SCOPED_TRACE(std::string(profile.name) + " in " + format.file);
            const QString name = QStringLiteral("%1-%2").arg(QLatin1String(profile.name), QLatin1String(format.file));
            const QString icc = QStringLiteral("%1.icc").arg(QLatin1String(profile.name));
            // exiftool writes neither BMP nor Photoshop files; ImageMagick
            // embeds the profile after a BMP's version 5 header and among a
            // Photoshop file's resources. No tool here writes a JP2 with a
            // profile: its colour box is made so by hand.
            if (name.endsWith(QLatin1String(".jp2"))) {
                WriteBytes(Path(name), WithIccColourBox(ReadBytes(Path(format.file)), profile.profile));
            } else if (name.endsWith(QLatin1String(".bmp")) || name.endsWith(QLatin1String(".psd"))) {
                ASSERT_TRUE(Tool("convert", { "m.png", "-profile", icc, name }));
            } else {
                ASSERT_TRUE(QFile::copy(Path(format.file), Path(name)));
                ASSERT_TRUE(Tool("exiftool", { "-q", "-overwrite_original", "-ICC_Profile<=" + icc, name }));
            }
            const QImage shown = ShownInSrgb(name);
            ASSERT_FALSE(shown.isNull());
            ExpectQuadrantCentres(
                shown, [&](QPoint centre) { return InSrgb(stored.pixelColor(centre), profile.profile); },
                format.tolerance);
            if (std::string_view(profile.name) == "swapped") {
                const QColor red = shown.pixelColor(16, 12);
                EXPECT_GT(red.green(), red.red()) << "stored red shows green";
            }
        }
    }
}

// AVIF writers describe colours by video's primaries and transfer (the
// nclx box) rather than a profile: Display P3's are shown as such.
TEST_F(PhotoFormats, AvifColoursGoByTheirPrimaries)
{
    const QImage stored = MutedQuadrants();
    ASSERT_TRUE(stored.save(Path("m.png"), "png"));
    ASSERT_TRUE(Tool("avifenc", { "--lossless", "--cicp", "12/13/0", "m.png", "p3.avif" }));
    ASSERT_TRUE(Tool("avifenc", { "--lossless", "--cicp", "1/13/0", "m.png", "srgb.avif" }));
    const QByteArray p3 = RgbProfile(
        { 0.3127, 0.3290, 1.0 }, { { 0.680, 0.320, 1 }, { 0.265, 0.690, 1 }, { 0.150, 0.060, 1 } }, SrgbCurve());
    for (const bool wide : { true, false }) {
        const QImage shown = ShownInSrgb(wide ? "p3.avif" : "srgb.avif");
        ASSERT_FALSE(shown.isNull());
        ExpectQuadrantCentres(
            shown,
            [&](QPoint centre) { return wide ? InSrgb(stored.pixelColor(centre), p3) : stored.pixelColor(centre); }, 2,
            wide ? "P3" : "sRGB");
    }
}

// A CMYK JPEG or TIFF (as print work is kept) shows by its CMYK profile,
// near the colours it was separated from, not by the rule of thumb that
// makes its muted red a pure one.
TEST_F(PhotoFormats, CmykPagesShowByTheirProfile)
{
    const QImage original = MutedQuadrants();
    ASSERT_TRUE(original.save(Path("m.png"), "png"));
    const QString profiles = QStringLiteral("/usr/share/color/icc/ghostscript/");
    for (const char* name : { "cmyk.jpg", "cmyk.tif" }) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Tool("convert",
            { "m.png", "-profile", profiles + "default_rgb.icc", "-profile", profiles + "default_cmyk.icc", name }));
        const QImage shown = ShownInSrgb(name);
        ASSERT_FALSE(shown.isNull());
        ExpectQuadrantCentres(
            shown, [&](QPoint centre) { return original.pixelColor(centre); }, 16);
    }
}

// Without a profile a page keeps its numbers exactly, and so does one that
// ImageMagick tagged with sRGB's gamma and primaries; a PNG that gives only
// its gamma (a gAMA chunk of 1.0: linear samples) is brightened.
TEST_F(PhotoFormats, UntaggedPagesStayExactAndAGammaAloneCounts)
{
    QImage grey(16, 16, QImage::Format_RGB32);
    grey.fill(QColor(128, 128, 128));
    ASSERT_TRUE(grey.save(Path("plain.png"), "png"));
    ASSERT_TRUE(grey.save(Path("linear.png"), "png"));
    ASSERT_TRUE(Tool("exiftool", { "-q", "-overwrite_original", "-PNG:Gamma=1.0", "linear.png" }));
    ASSERT_TRUE(Tool("convert", { "plain.png", "PNG24:magick.png" }));
    ASSERT_TRUE(ReadBytes(Path("magick.png")).contains("cHRM")) << "ImageMagick wrote no primaries";
    const struct {
        const char* file;
        QColor shown;
    } cases[] = { { "plain.png", QColor(128, 128, 128) }, { "magick.png", QColor(128, 128, 128) },
        { "linear.png", QColor(188, 188, 188) } };
    for (const auto& c : cases) {
        const std::unique_ptr<CPageSource> source = Open(c.file);
        ASSERT_TRUE(source);
        QString error;
        const QImage shown = ColourManagement::Render(*source, 0, QSize(16, 16), QRect(0, 0, 16, 16), {}, error);
        const QColor got = shown.pixelColor(8, 8);
        EXPECT_LE(std::abs(got.red() - c.shown.red()), c.file == std::string_view("linear.png") ? 2 : 0)
            << c.file << ": " << got.name().toStdString();
    }
}

// A drawing is drawn for the size of the view: its edges stay sharp at any
// zoom, and a piece of a huge view is drawn alone.
TEST_F(PhotoFormats, SvgIsDrawnSharpAtEverySize)
{
    const QByteArray svg = R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48">
  <rect x="0" y="0" width="32" height="24" fill="#ff0000"/>
  <rect x="32" y="0" width="32" height="24" fill="#00ff00"/>
  <rect x="0" y="24" width="32" height="24" fill="#0000ff"/>
  <rect x="32" y="24" width="32" height="24" fill="#ffffff"/>
</svg>
)";
    WriteBytes(Path("q.svg"), svg);
    WriteBytes(Path("copy.svg"), svg);
    ASSERT_TRUE(Tool("gzip", { "-S", "z", "copy.svg" }));
    for (const char* name : { "q.svg", "copy.svgz" }) {
        SCOPED_TRACE(name);
        const std::unique_ptr<CPageSource> source = Open(name);
        ASSERT_TRUE(source);
        EXPECT_TRUE(source->IsScalable());
        ASSERT_EQ(source->PageSize(0), QSize(64, 48));
        EXPECT_EQ(CentreError(RenderWhole(*source, 0).convertToFormat(QImage::Format_ARGB32),
                      Quadrants(64, 48).convertToFormat(QImage::Format_ARGB32)),
            0);
        // Sixteen times as large: the pixels on either side of the red and
        // green quadrants' edge are pure, not a blend of an enlarged pixel.
        QString error;
        const QImage edge = source->Render(0, QSize(1024, 768), QRect(510, 100, 4, 4), error);
        ASSERT_EQ(edge.size(), QSize(4, 4)) << error.toStdString();
        EXPECT_EQ(edge.pixelColor(1, 1), QColor(Qt::red));
        EXPECT_EQ(edge.pixelColor(2, 1), QColor(Qt::green));
    }
}

// `avif` with the size its header claims (its "ispe" box) set to `side`
// squared.
QByteArray ClaimingSize(QByteArray avif, quint32 side)
{
    const qsizetype at = avif.indexOf("ispe");
    EXPECT_GE(at, 0);
    for (const qsizetype field : { at + 8, at + 12 }) {
        for (int i = 0; i < 4; ++i)
            avif[field + i] = static_cast<char>(side >> (24 - 8 * i));
    }
    return avif;
}

TEST_F(PhotoFormats, BrokenFilesAreRefusedWithTheReason)
{
    ASSERT_TRUE(Tool("cwebp", { "-quiet", "-lossless", "q.png", "-o", "q.webp" }));
    ASSERT_TRUE(Tool("avifenc", { "q.png", "q8.avif" }));
    ASSERT_TRUE(Tool("avifenc", { "-d", "10", "q.png", "q10.avif" }));
    // Decoded whole, a page may take no more than its share of memory:
    // deeper samples cost the AV1 decoder twice as much.
    WriteBytes(Path("claims8.avif"), ClaimingSize(ReadBytes(Path("q8.avif")), 9000));
    WriteBytes(Path("claims10.avif"), ClaimingSize(ReadBytes(Path("q10.avif")), 6500));
    WriteBytes(Path("cut.webp"), ReadBytes(Path("q.webp")).left(30));
    WriteBytes(Path("huge.svg"), R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000000" height="10"/>)");
    WriteBytes(Path("garbage.avif"),
        QByteArray("\0\0\0\x18"
                   "ftypavif\0\0\0\0avifmif1",
            24)
            + QByteArray(100, 'x'));
    const struct {
        const char* file;
        const char* words;
    } cases[] = {
        { "cut.webp", "the WebP data is damaged" },
        { "huge.svg", "width of 1000000 pixels" },
        { "garbage.avif", "the AVIF data is damaged" },
        { "claims8.avif", "too large to show (9000 x 9000 pixels; at most 64 megapixels)" },
        { "claims10.avif", "too large to show (6500 x 6500 pixels; at most 34 megapixels)" },
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(PageSourceFactory::Open(QtFilePath::FromQt(Path(c.file)), error)) << c.file;
        EXPECT_TRUE(error.contains(QLatin1String(c.words))) << c.file << ": " << error.toStdString();
    }
}

} // namespace

namespace {

// A photo's EXIF thumbnail is its rough page until the photo is decoded:
// the photo here is red, its thumbnail green. One of another shape (a
// letterboxed thumbnail) is not used, and a photo without one gives none.
TEST_F(PhotoFormats, APhotosExifThumbnailIsItsRoughPage)
{
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(Qt::red);
    ASSERT_TRUE(photo.save(Path("photo.jpg"), "jpeg"));
    ASSERT_TRUE(photo.save(Path("plain.jpg"), "jpeg"));
    ASSERT_TRUE(photo.save(Path("boxed.jpg"), "jpeg"));
    for (const QSize size : { QSize(160, 120), QSize(160, 160) }) {
        QImage thumbnail(size, QImage::Format_RGB32);
        thumbnail.fill(Qt::green);
        ASSERT_TRUE(thumbnail.save(Path(QStringLiteral("thumb%1.jpg").arg(size.height())), "jpeg"));
    }
    ASSERT_TRUE(Tool("exiftool", { "-q", "-overwrite_original", "-ThumbnailImage<=thumb120.jpg", "photo.jpg" }));
    ASSERT_TRUE(Tool("exiftool", { "-q", "-overwrite_original", "-ThumbnailImage<=thumb160.jpg", "boxed.jpg" }));

    const std::unique_ptr<CPageSource> source = Open("photo.jpg");
    ASSERT_TRUE(source);
    QString error;
    const QImage rough = source->RenderCoarse(0, QSize(640, 480), error);
    ASSERT_EQ(rough.size(), QSize(160, 120));
    EXPECT_GT(QColor(rough.pixel(80, 60)).green(), 200);
    EXPECT_LT(QColor(rough.pixel(80, 60)).red(), 60);
    // For a smaller view it is shrunk to the view; the page itself is red.
    EXPECT_EQ(source->RenderCoarse(0, QSize(80, 60), error).size(), QSize(80, 60));
    EXPECT_GT(QColor(source->Render(0, QSize(64, 48), QRect(0, 0, 64, 48), error).pixel(32, 24)).red(), 200);

    for (const char* without : { "plain.jpg", "boxed.jpg" }) {
        const std::unique_ptr<CPageSource> other = Open(without);
        ASSERT_TRUE(other);
        EXPECT_TRUE(other->RenderCoarse(0, QSize(640, 480), error).isNull()) << without;
    }
}

} // namespace
