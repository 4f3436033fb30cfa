// SPDX-License-Identifier: GPL-3.0-or-later
// The skinned window on a screen of device pixel ratio 2 (the test runs
// with QT_SCALE_FACTOR=2): the skin is twice its size and crisp, the shape
// and the controls' hit areas follow it.

#include "tests/skin/ButtonStrip.h"
#include "tests/skin/ScreenPixels.h"
#include "tests/skin/TestDialog.h"
#include "tests/support/SkinFixture.h"
#include "tests/support/XTestInput.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <string>

namespace {

constexpr int kRatio = 2;
const QColor kBeneath(0, 200, 0);
const QRgb kKey = qRgb(255, 0, 255);

// No two neighbouring pixels alike, so any blending while enlarging shows
// as a colour that the background does not have. A block in the top-left
// corner and one single pixel are cut out.
QImage PatternedBackground()
{
    QImage image(120, 80, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 2, y * 3, (x + y) % 2 ? 200 : 60));
    }
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, kKey);
    }
    image.setPixel(60, 50, kKey);
    return image;
}

// An icon with a stripe of the key colour through it.
QImage StripedIcon()
{
    QImage image(12, 12, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x == 5 ? kKey : qRgb(250 - x * 9, 20 + y * 11, 120));
    }
    return image;
}

class HighDensity : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_input.IsAvailable());
        m_skin.WriteBitmap("Back.bmp", PatternedBackground());
        m_skin.WriteBitmap("Icon.bmp", StripedIcon());
        // 10 x 10 frames with a key-coloured corner, stretched to a 20 x 20 button.
        m_skin.WriteBitmap("Strip.bmp", ButtonStrip(10, 10, 1));
        // A slider, painted off-screen, whose thumb has a key-coloured corner.
        m_skin.WriteBitmap("Channel.bmp", StripedIcon().scaled(60, 6));
        m_skin.WriteBitmap("Thumb.bmp", SolidImage(6, 12, QColor(240, 200, 0), 2));
        m_skin.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n"
                        "[ICON]\nICON=Icon.bmp,80,20,92,32\n"
                        "[BUTTONINFO]\n1=BUTTON_A,Strip.bmp,40,10,60,30,Tip,F\n"
                        "[SLIDERINFO]\n1=SLIDER_SEEK,Channel.bmp,Thumb.bmp,Thumb.bmp,20,60,0,0,H,1800,Seek\n");
        m_dialog.LoadFrom(m_skin.IniPath());
        ASSERT_NE(m_dialog.FindSlider("SLIDER_SEEK"), nullptr);
        m_input.MoveTo(QPoint(5, 5)); // away from the window
        ShowAt(m_dialog, m_origin);
        ASSERT_EQ(m_dialog.devicePixelRatioF(), kRatio) << "run with QT_SCALE_FACTOR=2";
    }

    // The dialog as painted on a plain 1:1 image, shape ignored.
    QImage PaintedAtOneToOne()
    {
        QImage image(m_dialog.size(), QImage::Format_RGB32);
        m_dialog.render(&image);
        return image;
    }

    // The first device pixel of the screen that is not the 1:1 picture
    // enlarged by whole blocks (the backdrop where it has the key colour),
    // or an empty string.
    std::string EnlargementMismatch(const QImage& oneToOne)
    {
        const QImage screen = ScreenBlock(QRect(m_origin, m_dialog.size())).convertToFormat(QImage::Format_RGB32);
        if (screen.size() != oneToOne.size() * kRatio)
            return "the screen shows " + std::to_string(screen.width()) + " x " + std::to_string(screen.height());
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                const QRgb painted = oneToOne.pixel(x / kRatio, y / kRatio) | 0xFF000000u;
                const QRgb expected = painted == kKey ? kBeneath.rgb() : painted;
                if (screen.pixel(x, y) != expected)
                    return "device pixel " + std::to_string(x) + "," + std::to_string(y);
            }
        }
        return {};
    }

    // The screen's device pixel (in the X server's own coordinates) of the
    // dialog's point `local`.
    QPoint DevicePixelOf(QPoint local) const { return m_dialog.mapToGlobal(local) * kRatio; }

    SkinFixture m_skin;
    Backdrop m_beneath { QRect(50, 50, 300, 200), kBeneath };
    TestDialog m_dialog;
    XTestInput m_input;
    const QPoint m_origin { 101, 90 };
};

TEST_F(HighDensity, TheScreenShowsTheSkinEnlargedByWholePixels)
{
    const QImage oneToOne = PaintedAtOneToOne();
    ASSERT_EQ(oneToOne.pixel(60, 50) | 0xFF000000u, kKey) << "the fixture lost its cut-out pixel";
    EXPECT_EQ(EnlargementMismatch(oneToOne), "");
}

TEST_F(HighDensity, TheShapeIsCutAtDeviceResolution)
{
    // The single key pixel at (60, 50) is a hole of 2 x 2 device pixels,
    // and its neighbours are skin.
    const QPoint hole = DevicePixelOf(QPoint(60, 50));
    const QImage block = QGuiApplication::primaryScreen()
                             ->grabWindow(0, (hole.x() - 2) / kRatio, (hole.y() - 2) / kRatio, 3, 3)
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(block.size(), QSize(6, 6));
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool inHole = (x == 2 || x == 3) && (y == 2 || y == 3);
            EXPECT_EQ(block.pixel(x, y) == kBeneath.rgb(), inHole) << x << "," << y;
        }
    }
}

TEST_F(HighDensity, APressAtTheDoubledPositionHitsTheButton)
{
    // At 1:1 the device pixel (50, 20) of the dialog would lie inside the
    // button; on this screen it is the background, so a click there reports
    // nothing. The button's middle, doubled, is a click on it.
    m_input.MoveTo(m_dialog.mapToGlobal(QPoint(0, 0)) * kRatio + QPoint(50, 20));
    m_input.Press();
    m_input.Release();
    EXPECT_TRUE(m_dialog.calls.empty());
    m_input.MoveTo(DevicePixelOf(QPoint(50, 20)));
    m_input.Press();
    m_input.Release();
    EXPECT_EQ(m_dialog.calls, std::vector<std::string> { "button BUTTON_A" });
}

// The notifier popup, shaped by its own picture, is cut at device
// resolution too: its key-coloured block is a hole of twice the size.
TEST(HighDensityNotifier, ThePopupsShapeIsCutAtDeviceResolution)
{
    constexpr QRect kKeyBlock(20, 20, 10, 10);
    const QColor body(0, 120, 200);
    QImage picture(100, 60, QImage::Format_RGB32);
    picture.fill(body);
    QPainter(&picture).fillRect(kKeyBlock, QColor(kKey));
    SkinFixture skin;
    skin.WriteBitmap("Back.bmp", SolidImage(60, 40, Qt::darkGray));
    skin.WriteBitmap("dlgTaskNotifier.bmp", picture);
    skin.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n");
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint shown = available.bottomRight() + QPoint(1, 1) - QPoint(picture.width(), picture.height());
    Backdrop beneath(QRect(shown - QPoint(10, 10), picture.size() + QSize(20, 20)), kBeneath);

    TestDialog dialog;
    dialog.LoadFrom(skin.IniPath());
    CTaskNotifierDlg& popup = dialog.m_wndNotifier;
    popup.HideNow();
    popup.SlideIn(60, 600000, 60);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup.Slide().m_nState == kShown; }, 10000));
    ASSERT_EQ(popup.geometry(), QRect(shown, picture.size()));
    SettleX11();

    // The part of the picture around the block, free of the popup's button
    // and panel; the popup paints its picture as it is, so only the hole is
    // checked against the backdrop.
    const QRect around = kKeyBlock.adjusted(-10, -10, 10, 10);
    const QImage screen = ScreenBlock(around.translated(shown)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(screen.size(), around.size() * kRatio);
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const QPoint logical(around.left() + x / kRatio, around.top() + y / kRatio);
            ASSERT_EQ(screen.pixel(x, y) == kBeneath.rgb(), kKeyBlock.contains(logical))
                << "device pixel " << x << "," << y << " of the block around the hole, logical " << logical.x() << ","
                << logical.y();
        }
    }
}

} // namespace
