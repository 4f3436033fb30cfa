// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer on a screen of device pixel ratio 2 (the test runs with
// QT_SCALE_FACTOR=2): zoom percentages are of the widget's pixels, and the
// page is drawn with the screen's device pixels.

#include "tests/viewer/support/FrameWait.h"
#include "viewer/ImageViewerControl.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int kRatio = 2;

// Pixels alternate between two colours: any blending or dropped detail
// shows as a colour that is not at its place.
QImage Checkerboard(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(250, 250, 250) : qRgb(10, 10, 90));
    }
    return image;
}

class HighDensityView : public testing::Test {
protected:
    void SetUp() override
    {
        m_window.resize(260, 200);
        m_viewer->setGeometry(kViewerRect);
        m_window.show();
        ASSERT_EQ(m_viewer->devicePixelRatioF(), kRatio) << "run with QT_SCALE_FACTOR=2";
        const QString path = m_folder.filePath("checkerboard.png");
        ASSERT_TRUE(m_image.save(path, "png"));
        m_viewer->SetFileName(path);
        ASSERT_TRUE(WaitForFrame(*m_viewer));
        ASSERT_TRUE(m_viewer->Message().isEmpty()) << m_viewer->Message().toStdString();
    }

    // The first device pixel of the shown page that is not the image
    // pixel `devicePerImagePixel` device pixels wide, or an empty string.
    // The page is found where the viewer's rectangle puts it, doubled.
    std::string PageMismatch(int devicePerImagePixel)
    {
        if (!WaitForFrame(*m_viewer))
            return "no frame came";
        const QImage shown = m_window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (shown.size() != m_window.size() * kRatio)
            return "the window shows " + std::to_string(shown.width()) + " x " + std::to_string(shown.height());
        const QRect page = m_viewer->DisplayedPageRect().translated(kViewerRect.topLeft());
        const QPoint origin = page.topLeft() * kRatio;
        if (page.width() * kRatio != m_image.width() * devicePerImagePixel)
            return "the page is " + std::to_string(page.width()) + " wide";
        for (int y = 0; y < page.height() * kRatio; ++y) {
            for (int x = 0; x < page.width() * kRatio; ++x) {
                const QRgb expected = m_image.pixel(x / devicePerImagePixel, y / devicePerImagePixel);
                if (shown.pixel(origin.x() + x, origin.y() + y) != expected)
                    return "page pixel " + std::to_string(x) + "," + std::to_string(y);
            }
        }
        return {};
    }

    static constexpr QRect kViewerRect { 30, 20, 200, 150 };
    QTemporaryDir m_folder;
    QWidget m_window;
    CImageViewerControl* m_viewer = new CImageViewerControl(&m_window);
    const QImage m_image = Checkerboard(64);
};

// At 50 % the page takes half its size in the widget's pixels, which is
// its full size in device pixels: every image pixel is one device pixel.
TEST_F(HighDensityView, AReducedPageKeepsEveryImagePixel)
{
    m_viewer->SetViewMode(3);
    EXPECT_EQ(PageMismatch(1), "");
}

// At 100 % an image pixel takes one of the widget's pixels: a crisp block
// of 2 x 2 device pixels, never blurred.
TEST_F(HighDensityView, FullSizeEnlargesEachImagePixelToAWholeBlock)
{
    m_viewer->SetViewMode(5);
    EXPECT_EQ(PageMismatch(kRatio), "");
}

} // namespace
