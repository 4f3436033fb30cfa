// SPDX-License-Identifier: GPL-3.0-or-later
// The skinned window on a real X server: its shape and its keys.

#include "tests/skin/ScreenPixels.h"
#include "tests/skin/TestDialog.h"
#include "tests/support/SkinFixture.h"
#include "tests/support/XTestInput.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <X11/keysym.h>
#include <string>

namespace {

const QColor kBeneath(0, 200, 0);
const QColor kSkin(30, 60, 200);

TEST(SkinWindow, CutOutCornerShowsWhatLiesBeneath)
{
    SkinFixture skin;
    skin.WriteBitmap("Back.bmp", SolidImage(120, 80, kSkin, 12));
    skin.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n");
    Backdrop beneath(QRect(100, 100, 300, 300), kBeneath);
    TestDialog dialog;
    dialog.LoadFrom(skin.IniPath());
    ShowAt(dialog, QPoint(150, 150));

    EXPECT_EQ(ScreenPixel(QPoint(151, 151)), kBeneath);
    EXPECT_EQ(ScreenPixel(QPoint(161, 161)), kBeneath);
    EXPECT_EQ(ScreenPixel(QPoint(162, 162)), kSkin);
    EXPECT_EQ(ScreenPixel(QPoint(150 + 60, 150 + 40)), kSkin);
    EXPECT_EQ(ScreenPixel(QPoint(150 + 119, 150 + 79)), kSkin);
    EXPECT_EQ(ScreenPixel(QPoint(150 + 121, 150 + 40)), kBeneath);
}

TEST(SkinWindow, AllTransparentBackgroundShowsNothing)
{
    SkinFixture skin;
    skin.WriteBitmap("Back.bmp", SolidImage(60, 40, Qt::magenta));
    skin.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n");
    Backdrop beneath(QRect(100, 100, 200, 200), kBeneath);
    TestDialog dialog;
    dialog.LoadFrom(skin.IniPath());
    EXPECT_TRUE(dialog.m_rgnWindow.isEmpty());
    dialog.move(120, 120);
    dialog.show();
    SettleX11();
    for (const QPoint p : { QPoint(120, 120), QPoint(150, 140), QPoint(179, 159) })
        EXPECT_EQ(ScreenPixel(p), kBeneath) << p.x() << "," << p.y();
}

// A background whose pixels alternate between its own colour and the key
// colour, the most ragged shape there is: no two neighbours alike.
QImage Checkerboard(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    const QRgb colours[2] = { kSkin.rgb(), qRgb(255, 0, 255) };
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = colours[(x + y) % 2];
    }
    return image;
}

// Compares a grabbed block of the screen with the checkerboard shown at
// `origin`; the first pixel that differs, or an empty string.
std::string CheckerboardMismatch(QPoint origin, QRect block)
{
    const QImage screen = QGuiApplication::primaryScreen()
                              ->grabWindow(0, block.x(), block.y(), block.width(), block.height())
                              .toImage();
    for (int y = 0; y < block.height(); ++y) {
        for (int x = 0; x < block.width(); ++x) {
            const QPoint at = block.topLeft() + QPoint(x, y) - origin;
            const QColor expected = (at.x() + at.y()) % 2 ? kBeneath : kSkin;
            if (screen.pixelColor(x, y) != expected)
                return "at " + std::to_string(block.x() + x) + "," + std::to_string(block.y() + y);
        }
    }
    return {};
}

// Four million cut-out pixels in a background of 3840 x 2160: as a list of
// rectangles the shape exceeds the largest request an X server takes, which
// used to end the connection and the program with it.
TEST(SkinWindow, ARaggedShapeIsExactAndThreatensNothing)
{
    SkinFixture skin;
    skin.WriteBitmap("Back.bmp", Checkerboard(3840, 2160));
    skin.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n");
    Backdrop beneath(QRect(0, 0, 1600, 1200), kBeneath);
    TestDialog dialog;
    dialog.LoadFrom(skin.IniPath());
    const QPoint origin(101, 100); // odd, so screen and background parity differ
    ShowAt(dialog, origin);

    EXPECT_EQ(CheckerboardMismatch(origin, QRect(origin, QSize(64, 48))), "");
    EXPECT_EQ(CheckerboardMismatch(origin, QRect(1500, 1100, 64, 48)), "");
    EXPECT_TRUE(dialog.isVisible());
}

// The shape follows each skin while the window is shown, also across the
// change between a framed window (no background) and a shaped one.
TEST(SkinWindow, TheShapeFollowsEachSkinWhileShown)
{
    SkinFixture ragged, corner, broken;
    ragged.WriteBitmap("Back.bmp", Checkerboard(200, 150));
    ragged.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n");
    corner.WriteBitmap("Back.bmp", SolidImage(200, 150, kSkin, 20));
    corner.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n");
    broken.WriteIni("[Screen]\nMain=none.bmp\n");
    Backdrop beneath(QRect(0, 0, 800, 600), kBeneath);
    const QPoint origin(200, 150);
    const QRect block(origin + QPoint(30, 30), QSize(40, 30));

    TestDialog dialog;
    dialog.LoadFrom(broken.IniPath());
    ShowAt(dialog, origin);
    dialog.LoadFrom(ragged.IniPath());
    dialog.move(origin);
    SettleX11();
    EXPECT_EQ(CheckerboardMismatch(origin, block), "") << "after a framed window";

    dialog.LoadFrom(corner.IniPath());
    SettleX11();
    EXPECT_EQ(ScreenPixel(origin + QPoint(5, 5)), kBeneath);
    EXPECT_EQ(ScreenPixel(origin + QPoint(31, 30)), kSkin) << "the checkerboard's cut-out pixels came back";

    dialog.LoadFrom(broken.IniPath());
    dialog.LoadFrom(ragged.IniPath());
    dialog.move(origin);
    SettleX11();
    EXPECT_EQ(CheckerboardMismatch(origin, block), "") << "after a framed window, shown";
}

TEST(SkinWindow, EnterAndEscapeNeverEndTheDialog)
{
    SkinFixture skin;
    skin.WriteBitmap("Back.bmp", SolidImage(200, 100, kSkin));
    skin.WriteIni("[Screen]\nMain=Back.bmp\n");
    TestDialog dialog;
    dialog.LoadFrom(skin.IniPath());
    dialog.move(50, 50);
    auto* edit = new QLineEdit(&dialog);
    edit->setGeometry(10, 10, 120, 24);
    QSignalSpy returnPressed(edit, &QLineEdit::returnPressed);
    XTestInput input;
    ASSERT_TRUE(input.IsAvailable());

    bool openAfterKeys = false;
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        input.MoveTo(QPoint(150, 100));
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        edit->setFocus();
        SettleX11();
        for (const unsigned long key : { XK_Escape, XK_Return, XK_KP_Enter, XK_a })
            input.Key(key);
        dialog.setFocus();
        SettleX11();
        for (const unsigned long key : { XK_Escape, XK_Return, XK_KP_Enter })
            input.Key(key);
        openAfterKeys = dialog.isVisible();
        dialog.done(42);
    });
    EXPECT_EQ(dialog.exec(), 42);
    EXPECT_TRUE(openAfterKeys);
    EXPECT_EQ(edit->text(), "a"); // the keyboard did reach the edit box
    EXPECT_EQ(returnPressed.count(), 0);
}

TEST(SkinWindow, TheWindowManagersCloseRequestEndsTheDialog)
{
    SkinFixture skin;
    skin.WriteBitmap("Back.bmp", SolidImage(80, 80, kSkin));
    skin.WriteIni("[Screen]\nMain=Back.bmp\n");
    TestDialog dialog;
    dialog.LoadFrom(skin.IniPath());
    XTestInput input;
    bool closedFromOutside = true;
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        input.RequestClose(dialog.winId());
        // Only reached if the request did not end the run.
        QTimer::singleShot(2000, &dialog, [&] {
            closedFromOutside = false;
            dialog.done(7);
        });
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(closedFromOutside);
}

} // namespace
