// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/QtFilePath.h"
#include "tests/viewer/support/BoundedRun.h"
#include "tests/viewer/support/TestImages.h"

#include "viewer/engines/PageSourceFactory.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using namespace TestImages;
using Components = Jpeg2000Layout::Components;

class Jpeg2000 : public testing::Test {
protected:
    QString Path(const QString& name) const { return m_folder.filePath(name); }

    std::unique_ptr<CPageSource> Open(const QString& name, QString& error) const
    {
        return PageSourceFactory::Open(QtFilePath::FromQt(Path(name)), error);
    }

    QImage Render(CPageSource& source, QSize size, QRect clip = {}) const
    {
        QString error;
        QImage image = source.Render(0, size, clip.isNull() ? QRect(QPoint(0, 0), size) : clip, error);
        EXPECT_FALSE(image.isNull()) << error.toStdString();
        return image;
    }

    // A raw codestream whose size header is made to claim `side` x `side`
    // pixels in tiles of `tile` (one tile when 0), over the data of a small
    // image.
    QString LyingCodestream(const QString& name, Jpeg2000Layout layout, quint32 side, quint32 tile = 0) const
    {
        layout.boxed = false;
        WriteJpeg2000(Path(name), Quadrants(64, 64), layout);
        QByteArray bytes = ReadBytes(Path(name));
        const qsizetype siz = bytes.indexOf(QByteArray("\xFF\x51", 2));
        EXPECT_GT(siz, 0);
        for (int field : { 6, 10 }) // width, height
            qToBigEndian<quint32>(side, bytes.data() + siz + field);
        for (int field : { 22, 26 }) // tile width, tile height
            qToBigEndian<quint32>(tile ? tile : side, bytes.data() + siz + field);
        WriteBytes(Path(name), bytes);
        return Path(name);
    }

    QTemporaryDir m_folder;
};

// Every way a file can store the quadrants comes back as the same colours:
// grey, alpha, 16-bit and signed samples, 4:2:0 YCbCr (named in a JP2 file
// or recognised by its sub-sampling in a raw codestream), tiles.
TEST_F(Jpeg2000, EveryComponentLayoutShowsTheSamePicture)
{
    struct Case {
        const char* name;
        Jpeg2000Layout layout;
        int tolerance;
        bool grey = false;
    } const cases[] = {
        { "grey.jp2", { Components::Grey }, 1, true },
        { "grey-alpha.jp2", { Components::GreyAlpha }, 2, true }, // premultiplied, then straight again
        { "rgb.j2k", { Components::Rgb, 8, false, 6, 0, false }, 0 },
        { "rgba.jp2", { Components::Rgba }, 0 },
        { "rgb16.jp2", { Components::Rgb, 16 }, 0 },
        { "signed12.j2k", { Components::Rgb, 12, true, 6, 0, false }, 0 },
        { "signed16-grey.jp2", { Components::Grey, 16, true }, 1, true },
        { "ycc420.jp2", { Components::YCbCr420, 8, false, 6, 0, true, true }, 3 },
        { "ycc420.j2k", { Components::YCbCr420, 8, false, 6, 0, false }, 3 },
        { "tiled.jp2", { Components::Rgb, 8, false, 3, 16 }, 0 },
    };
    const QImage picture = Quadrants(64, 48);
    for (const Case& c : cases) {
        WriteJpeg2000(Path(c.name), picture, c.layout);
        QString error;
        const std::unique_ptr<CPageSource> source = Open(c.name, error);
        ASSERT_TRUE(source) << c.name << ": " << error.toStdString();
        ASSERT_EQ(source->PageSize(0), QSize(64, 48)) << c.name;
        const QImage shown = Render(*source, { 64, 48 });
        EXPECT_LE(QuadrantError(shown, c.grey), c.tolerance) << c.name;
        const bool alpha = c.layout.components == Components::GreyAlpha || c.layout.components == Components::Rgba;
        EXPECT_EQ(shown.hasAlphaChannel(), alpha) << c.name;
        if (alpha) {
            EXPECT_EQ(qAlpha(shown.pixel(0, 10)), 255) << c.name;
            EXPECT_EQ(qAlpha(shown.pixel(63, 10)), 0) << c.name;
        }
    }
}

// A view smaller than the page and a part of a zoomed view give the same
// picture as the whole page, for one tile and for many.
TEST_F(Jpeg2000, ShrunkViewsAndPartsMatchTheWholePage)
{
    const QImage picture = Quadrants(512, 384);
    WriteJpeg2000(Path("one.jp2"), picture, { Components::Rgb });
    WriteJpeg2000(Path("tiles.j2k"), picture, { Components::Rgb, 8, false, 5, 64, false });
    for (const char* name : { "one.jp2", "tiles.j2k" }) {
        QString error;
        const std::unique_ptr<CPageSource> source = Open(name, error);
        ASSERT_TRUE(source) << name << ": " << error.toStdString();
        for (const QSize view : { QSize(64, 48), QSize(100, 75), QSize(512, 384) }) {
            const QImage whole = Render(*source, view);
            ASSERT_EQ(whole.size(), view) << name;
            EXPECT_LE(QuadrantError(whole), 0) << name << " at " << view.width();
            const QRect part(view.width() / 3, view.height() / 5, view.width() / 2, view.height() / 2);
            EXPECT_EQ(Render(*source, view, part), whole.copy(part)) << name << " at " << view.width();
        }
    }
}

// A page with resolution levels well below the view's gives its smallest
// as a rough page, the same picture; one whose levels the view needs gives
// none.
TEST_F(Jpeg2000, TheSmallestResolutionLevelIsTheRoughPage)
{
    WriteJpeg2000(Path("levels.jp2"), Quadrants(512, 384), { Components::Rgb, 8, false, 6 });
    WriteJpeg2000(Path("flat.jp2"), Quadrants(512, 384), { Components::Rgb, 8, false, 1 });
    QString error;
    const std::unique_ptr<CPageSource> levels = Open("levels.jp2", error);
    ASSERT_TRUE(levels) << error.toStdString();
    const QImage rough = levels->RenderCoarse(0, QSize(512, 384), error);
    ASSERT_EQ(rough.size(), QSize(16, 12)) << "five levels below the page: 512 / 32";
    EXPECT_LE(QuadrantError(rough), 8);
    EXPECT_TRUE(levels->RenderCoarse(0, QSize(32, 24), error).isNull()) << "the view needs the smaller levels itself";

    const std::unique_ptr<CPageSource> flat = Open("flat.jp2", error);
    ASSERT_TRUE(flat) << error.toStdString();
    EXPECT_TRUE(flat->RenderCoarse(0, QSize(512, 384), error).isNull());
}

// Every byte of a codestream's main header (size, coding style,
// quantisation: where a lie costs most) set to a few other values: each
// file shows something or fails with openjpeg's or our reason, and none
// crashes or hangs.
TEST_F(Jpeg2000, DamagedHeadersFailWithAReason)
{
    WriteJpeg2000(Path("good.j2k"), Quadrants(64, 48), { Components::YCbCr420, 8, false, 4, 32, false });
    const QByteArray good = ReadBytes(Path("good.j2k"));
    const qsizetype firstTile = good.indexOf(QByteArray("\xFF\x90", 2));
    ASSERT_GT(firstTile, 0);
    int refused = 0;
    for (qsizetype at = 2; at < firstTile; ++at) {
        for (const int change : { 0x00, 0xFF, 0x80, good[at] + 1 }) {
            QByteArray damaged = good;
            damaged[at] = static_cast<char>(change);
            WriteBytes(Path("damaged.j2k"), damaged);
            QString error;
            const std::unique_ptr<CPageSource> source = Open("damaged.j2k", error);
            const QSize size = source ? source->PageSize(0).boundedTo(QSize(640, 480)) : QSize();
            if (!source || source->Render(0, size, QRect(QPoint(0, 0), size), error).isNull()) {
                EXPECT_FALSE(error.isEmpty()) << "byte " << at << " set to " << change;
                ++refused;
            }
        }
    }
    EXPECT_GT(refused, 0);
}

// A few hundred bytes that claim 60000 x 60000 pixels. Without resolution
// levels the whole page would have to be decoded, so it is refused on its
// header's word; with five levels a fit view is an 1875-pixel decode, but
// the decoder's bookkeeping still grows with the page's code-blocks (more
// so with more components and smaller blocks) and with its tiles. Each
// runs in a process whose memory is limited and must end there by itself,
// shown or refused; a page of many small tiles shows, fitted or a part of
// it at 100 %.
TEST_F(Jpeg2000, HugeDeclaredSizesStayWithinMemory)
{
    const QString flat = LyingCodestream("flat.j2k", { Components::Grey, 8, false, 1 }, 60000);
    EXPECT_LT(ReadBytes(flat).size(), 1000);
    QString error;
    EXPECT_FALSE(PageSourceFactory::Open(QtFilePath::FromQt(flat), error));
    EXPECT_TRUE(error.contains("60000 x 60000")) << error.toStdString();

    const QStringList fit { "open", "1000", "1000" };
    struct Case {
        const char* name;
        Jpeg2000Layout layout;
        QStringList view; // "open" with the view's size, or "part" with a clip
        const char* outcome; // how the output must begin; "" for either
        quint32 tile = 0;
    } const cases[] = {
        { "no levels", { Components::Grey, 8, false, 1 }, fit, "refused: the image declares 60000 x 60000 pixels" },
        { "five levels, fit view", { Components::Grey }, fit, "" },
        { "five levels, full size", { Components::Grey }, { "open", "60000", "60000" }, "refused" },
        { "four components, fit view", { Components::Rgba }, fit, "" },
        { "small code-blocks, fit view", { Components::Rgb, 8, false, 6, 0, false, false, 4 }, fit, "" },
        { "62500 tiles, fit view", { Components::Rgba }, fit, "", 240 },
        { "15625 tiles, fit view", { Components::Grey }, fit, "shown: 1000 x 1000", 480 },
        { "15625 tiles, part at 100 %", { Components::Grey }, { "part", "100", "200", "1200", "900" },
            "shown: 1200 x 900", 480 },
    };
    for (const Case& c : cases) {
        const QString file = LyingCodestream(QStringLiteral("%1.j2k").arg(c.name), c.layout, 60000, c.tile);
        QStringList arguments = c.view;
        arguments.insert(1, file);
        const BoundedOutcome outcome = RunBounded(1536, arguments);
        EXPECT_TRUE(outcome.cleanExit) << c.name << ": " << outcome.output.toStdString();
        EXPECT_TRUE(outcome.output.startsWith(QLatin1String(c.outcome)))
            << c.name << ": " << outcome.output.toStdString();
    }
}

} // namespace
