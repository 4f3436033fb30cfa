// The viewer on a screen of two device pixels per pixel (the test runs with
// QT_SCALE_FACTOR=2): a page larger than the view shows its full detail.

#include "viewer/ImageViewerControl.h"

#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One-pixel black and white squares: any rendering below the page's own
// size blends them into grey.
QImage Checkerboard(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    return image;
}

TEST(HighDensityViewer, APageTwiceTheViewFittedShowsEveryOneOfItsPixels)
{
    CImageViewerControl viewer(nullptr);
    viewer.resize(200, 200);
    viewer.show();
    ASSERT_EQ(viewer.devicePixelRatioF(), 2.0) << "the test needs QT_SCALE_FACTOR=2";

    QTemporaryDir folder;
    const QImage page = Checkerboard(400);
    ASSERT_TRUE(page.save(folder.filePath("board.png"), "png"));
    viewer.SetFileName(folder.filePath("board.png"));
    ASSERT_DOUBLE_EQ(viewer.CurrentZoom(), 0.5);
    ASSERT_EQ(viewer.DisplayedPageRect(), QRect(0, 0, 200, 200));

    const QImage shown = viewer.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(400, 400));
    int wrong = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 400; ++x)
            wrong += shown.pixel(x, y) != page.pixel(x, y);
    }
    EXPECT_EQ(wrong, 0);
}

TEST(HighDensityViewer, APageAt100PercentIsEnlargedWithoutBlending)
{
    CImageViewerControl viewer(nullptr);
    viewer.resize(200, 200);
    viewer.show();
    QTemporaryDir folder;
    const QImage page = Checkerboard(100);
    ASSERT_TRUE(page.save(folder.filePath("board.png"), "png"));
    viewer.SetFileName(folder.filePath("board.png"));
    ASSERT_DOUBLE_EQ(viewer.CurrentZoom(), 1.0);
    const QRect displayed = viewer.DisplayedPageRect();
    ASSERT_EQ(displayed, QRect(50, 50, 100, 100));

    // Each page pixel is a 2 x 2 square of its own colour.
    const QImage shown = viewer.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int wrong = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x)
            wrong += shown.pixel(2 * displayed.x() + x, 2 * displayed.y() + y) != page.pixel(x / 2, y / 2);
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
