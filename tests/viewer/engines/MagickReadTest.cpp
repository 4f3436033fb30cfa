// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/QtFilePath.h"
#include "tests/viewer/support/BoundedRun.h"
#include "tests/viewer/support/TestImages.h"

#include "viewer/engines/PageSourceFactory.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace TestImages;

class MagickRead : public testing::Test {
protected:
    QString Path(const QString& name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
};

// The worst cases of the formats that ImageMagick reads, each opened in a
// process whose address space may grow by 1 GiB, fitted to 1920 x 1080 and
// at 100 % (a part three times a full-HD view around the centre): shown
// within that, or refused before reading with the size that is too much.
// They used to take up to 1.9 GB, or die with "cache resources exhausted".
TEST_F(MagickRead, WorstCasesShowWithinOneGibibyteOrAreRefusedWithTheirSize)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int side;
        const char* outcome; // of both views
    } const cases[] = {
        { "rle-11008.tga", HugeRleTga(11008, 11008), 11008, "shown" },
        { "rle-16000.tga", HugeRleTga(16000, 16000), 16000,
            "refused: the TGA image is too large to show (16000 x 16000 pixels; at most 128 megapixels)" },
        { "black-5000.wbmp", BlankWbmp(5000), 5000, "shown" },
        { "black-11008.wbmp", BlankWbmp(11008), 11008, "refused: the WBMP image is too large to show (11008 x 11008" },
        { "rle-5000.pcx", RlePcx(5000, 5000, 5000), 5000, "shown" },
        { "lying-16000.pcx", RlePcx(16000, 16000, 10), 16000,
            "refused: the PCX image is too large to show (16000 x 16000" },
        { "png-5000.ico", IconHolding(HugeRgbaPng(5000)), 5000, "shown" },
        { "png-11008.ico", IconHolding(HugeRgbaPng(11008)), 11008,
            "refused: the icon image is too large to show (11008 x 11008" },
        { "lying-16000.psd", LyingPsd(16000), 16000,
            "refused: the Photoshop image is too large to show (16000 x 16000" },
        // 152 inches square: drawn at a lower density than ImageMagick's 72
        // dots an inch, so that its raster fits.
        { "poster.wmf", RedRectangleWmf(32000, 32000, 210), 0, "shown" },
    };
    for (const Case& c : cases) {
        WriteBytes(Path(c.name), c.bytes);
        const QStringList views[] = { { "open", Path(c.name), "1920", "1080" },
            { "part", Path(c.name), QString::number(std::max(0, c.side / 2 - 2880)),
                QString::number(std::max(0, c.side / 2 - 1620)), "5760", "3240" } };
        for (const QStringList& view : views) {
            const BoundedOutcome outcome = RunBounded(1024, view);
            EXPECT_TRUE(outcome.cleanExit)
                << c.name << " " << view[0].toStdString() << ": " << outcome.output.toStdString();
            EXPECT_TRUE(outcome.output.startsWith(QLatin1String(c.outcome)))
                << c.name << " " << view[0].toStdString() << ": " << outcome.output.toStdString();
        }
    }
}

// A metafile is drawn for each view at the density it needs: a poster
// fitted to the screen takes little memory (drawn at its bound, it took
// over 500 MB), and a part at 100 % is the poster's red.
TEST_F(MagickRead, AMetafileIsDrawnAtTheDensityOfTheView)
{
    WriteBytes(Path("poster.wmf"), RedRectangleWmf(32000, 32000, 210));
    const BoundedOutcome fitted = RunBounded(200, { "open", Path("poster.wmf"), "1920", "1080" });
    EXPECT_TRUE(fitted.cleanExit) << fitted.output.toStdString();
    EXPECT_EQ(fitted.output, QStringLiteral("shown: 1920 x 1080"));

    QString error;
    const std::unique_ptr<CPageSource> source = PageSourceFactory::Open(QtFilePath::FromQt(Path("poster.wmf")), error);
    ASSERT_TRUE(source) << error.toStdString();
    const QImage part = source->Render(0, source->PageSize(0), { 5000, 5000, 64, 48 }, error);
    ASSERT_EQ(part.size(), QSize(64, 48)) << error.toStdString();
    EXPECT_EQ(part.pixelColor(32, 24), QColor(255, 0, 0));
}

// A TGA says where its first stored row goes; most writers store the
// bottom row first. Both show upright, fitted and in parts at 100 %.
TEST_F(MagickRead, TgaRowsStoredFromEitherEndShowUpright)
{
    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);
    struct Case {
        const char* name;
        bool bottomUp;
        QColor top;
        QColor bottom;
    } const cases[] = {
        { "top-down.tga", false, blue, red },
        { "bottom-up.tga", true, red, blue },
    };
    for (const Case& c : cases) {
        WriteBytes(Path(c.name), HugeRleTga(300, 200, c.bottomUp));
        QString error;
        const std::unique_ptr<CPageSource> source = PageSourceFactory::Open(QtFilePath::FromQt(Path(c.name)), error);
        ASSERT_TRUE(source) << c.name << ": " << error.toStdString();
        const QImage fitted = source->Render(0, { 150, 100 }, { 0, 0, 150, 100 }, error);
        ASSERT_EQ(fitted.size(), QSize(150, 100)) << c.name << ": " << error.toStdString();
        EXPECT_EQ(fitted.pixelColor(75, 10), c.top) << c.name;
        EXPECT_EQ(fitted.pixelColor(75, 90), c.bottom) << c.name;
        const QImage lowerPart = source->Render(0, { 300, 200 }, { 100, 150, 50, 40 }, error);
        ASSERT_EQ(lowerPart.size(), QSize(50, 40)) << c.name << ": " << error.toStdString();
        EXPECT_EQ(lowerPart.pixelColor(0, 0), c.bottom) << c.name;
        EXPECT_EQ(lowerPart.pixelColor(49, 39), c.bottom) << c.name;
    }
}

// Every view of a streamed page reads the file again: ImageMagick's
// bookkeeping of those reads must not run out after a few views of a big
// page (each counts 128 MB here).
TEST_F(MagickRead, ManyViewsOfABigPageAllShow)
{
    WriteBytes(Path("big.tga"), HugeRleTga(4096, 4096));
    QString error;
    const std::unique_ptr<CPageSource> source = PageSourceFactory::Open(QtFilePath::FromQt(Path("big.tga")), error);
    ASSERT_TRUE(source) << error.toStdString();
    for (int view = 0; view < 12; ++view) {
        const QImage shown = source->Render(0, { 64, 64 }, { 0, 0, 64, 64 }, error);
        ASSERT_EQ(shown.size(), QSize(64, 64)) << "view " << view << ": " << error.toStdString();
    }
}

// Opening reads what the file declares, quickly, on the thread that asks;
// the pixels are decoded by the first render, where a file cut short says
// so. Icons keep one page for each of their images.
TEST_F(MagickRead, PagesDecodedWholeAreDecodedByTheirFirstRender)
{
    WriteWithMagick(Path("whole.psd"), "PSD", { Noise(200, 150, 8) });
    const QByteArray psd = ReadBytes(Path("whole.psd"));
    WriteBytes(Path("cut.psd"), psd.left(psd.size() / 2));
    WriteWithMagick(Path("two.ico"), "ICO", { Noise(32, 32, 1), Noise(16, 16, 2) });
    const struct {
        const char* name;
        std::vector<QSize> pages;
        bool renders;
    } cases[] = {
        { "whole.psd", { { 200, 150 } }, true },
        { "cut.psd", { { 200, 150 } }, false },
        { "two.ico", { { 32, 32 }, { 16, 16 } }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const std::unique_ptr<CPageSource> source = PageSourceFactory::Open(QtFilePath::FromQt(Path(c.name)), error);
        ASSERT_TRUE(source) << error.toStdString();
        ASSERT_EQ(source->PageCount(), static_cast<int>(c.pages.size()));
        for (int index = 0; index < source->PageCount(); ++index) {
            const QSize size = c.pages[static_cast<size_t>(index)];
            EXPECT_EQ(source->PageSize(index), size);
            const QImage shown = source->Render(index, size, QRect(QPoint(0, 0), size), error);
            EXPECT_EQ(!shown.isNull(), c.renders) << error.toStdString();
            EXPECT_EQ(error.isEmpty(), c.renders) << error.toStdString();
        }
    }
}

} // namespace
