// SPDX-License-Identifier: GPL-3.0-or-later
// A render that nobody waits for any more stops in the decoder: each engine
// that decodes a page in steps (rows, strips, bands, tiles) gives up with
// "cancelled" once its thread's flag is set, and shows nothing of the page,
// not a part of it as for a file that breaks off.

#include "base/QtFilePath.h"
#include "tests/viewer/support/TestImages.h"

#include "viewer/engines/PageSource.h"
#include "viewer/engines/PageSourceFactory.h"
#include "viewer/engines/RenderCancellation.h"

#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>

namespace {

using namespace TestImages;

class RenderCancellationTest : public testing::Test {
protected:
    QString Path(const QString& name) const { return m_folder.filePath(name); }
    QTemporaryDir m_folder;
};

TEST_F(RenderCancellationTest, EveryEngineThatDecodesInStepsStopsWhenItsRenderIsCancelled)
{
    WriteBytes(Path("rows.png"), HugeRgbaPng(3000));
    WriteBytes(Path("interlaced.png"), HugeRgbaPng(3000, true));
    WriteTiff(Path("strips.tif"), { { 3000, 2000, COMPRESSION_LZW } });
    WritePdf(Path("page.pdf"), 1);
    ASSERT_TRUE(Noise(1500, 1500, 3).save(Path("noise.png"), "png"));
    ASSERT_TRUE(RunTool(m_folder.path(), "cwebp", { "-quiet", "-q", "80", "noise.png", "-o", "photo.webp" }));
    ASSERT_TRUE(Noise(1500, 1500, 4).save(Path("photo.jpg"), "jpeg"));
    WriteAnimatedGif(Path("frames.gif"));
    WriteJpeg2000(Path("tiles.jp2"), Noise(600, 400, 5), { Jpeg2000Layout::Components::Rgb, 8, false, 3, 128 });

    for (const char* name : { "rows.png", "interlaced.png", "strips.tif", "page.pdf", "photo.webp", "photo.jpg",
             "frames.gif", "tiles.jp2" }) {
        SCOPED_TRACE(name);
        QString error;
        const std::unique_ptr<CPageSource> source = PageSourceFactory::Open(QtFilePath::FromQt(Path(name)), error);
        ASSERT_TRUE(source) << error.toStdString();
        const QSize size = source->PageSize(0);
        const QRect all(QPoint(0, 0), size);

        std::atomic<bool> cancelled { true };
        {
            const RenderCancellation::Scope scope(cancelled);
            const QImage image = source->Render(0, size, all, error);
            EXPECT_TRUE(image.isNull());
            EXPECT_EQ(error.toStdString(), RenderCancellation::kCancelled);
        }
        // Nothing of the cancelled render is kept for the next one.
        error.clear();
        cancelled = false;
        const RenderCancellation::Scope scope(cancelled);
        EXPECT_FALSE(source->Render(0, size, all, error).isNull()) << error.toStdString();
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
}

TEST(RenderCancellation, ScopesNestAndAThreadWithoutOneIsNeverCancelled)
{
    EXPECT_FALSE(RenderCancellation::IsRequested());
    std::atomic<bool> outer { false };
    std::atomic<bool> inner { true };
    const RenderCancellation::Scope outerScope(outer);
    EXPECT_FALSE(RenderCancellation::IsRequested());
    {
        const RenderCancellation::Scope innerScope(inner);
        EXPECT_TRUE(RenderCancellation::IsRequested());
    }
    EXPECT_FALSE(RenderCancellation::IsRequested());
    outer = true;
    EXPECT_TRUE(RenderCancellation::IsRequested());
}

} // namespace
