// SPDX-License-Identifier: GPL-3.0-or-later
// The real skinview process on a screen of two device pixels per pixel
// (QT_SCALE_FACTOR=2 for it alone; this test reads the screen in device
// pixels): the skin at twice its size, crisp, with its shape, its buttons'
// hit areas and its viewer rectangle scaled along, the image at full detail.

#include "skins/SkinLayout.h"
#include "tests/support/ControlRect.h"
#include "tests/support/SkinviewProcess.h"
#include "tests/support/XTestInput.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <X11/Xlib.h>

namespace {

QRect Doubled(const QRect& rect)
{
    return QRect(rect.topLeft() * 2, rect.size() * 2);
}

TEST(HighDensity, TheSkinIsDrawnAtTwiceItsSizeWithItsShapeButtonsAndViewer)
{
    const SkinLayout& layout = LayoutOf(kDefaultArrangement);
    // A flat red page of the viewer's shape at twice its size: fitted, it
    // fills the viewer rectangle exactly.
    QTemporaryDir folder;
    QImage page(layout.viewer.size() * 2, QImage::Format_RGB32);
    page.fill(Qt::red);
    ASSERT_TRUE(page.save(folder.filePath("red.png"), "png"));

    SkinviewProcess viewer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_SCALE_FACTOR", "2");
    viewer.Process().setProcessEnvironment(environment);
    viewer.Process().setArguments({ folder.filePath("red.png") });
    ASSERT_TRUE(viewer.Start()) << "skinview showed no window";
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(viewer.Display(), viewer.Window(), &attributes));
    EXPECT_EQ(QSize(attributes.width, attributes.height), layout.window * 2);

    // Read until the shape and the fitted page have reached the screen.
    QScreen* screen = QGuiApplication::primaryScreen();
    QImage window;
    QRgb desktop = 0;
    const QRect viewerRect = Doubled(layout.viewer);
    const auto grabbed = [&] {
        const QPoint origin = viewer.WindowOrigin();
        window = screen->grabWindow(0, origin.x(), origin.y(), attributes.width, attributes.height).toImage();
        desktop = screen->grabWindow(0, 0, 0, 1, 1).toImage().pixel(0, 0);
        return window.pixel(0, 0) == desktop && window.pixel(viewerRect.center()) == qRgb(255, 0, 0);
    };
    ASSERT_TRUE(QTest::qWaitFor(grabbed, 20000)) << "the shaped window with its page never reached the screen";

    // The shape covers the whole enlarged window: its right edge, beyond
    // the background's own width, is painted; the far corner is cut.
    EXPECT_NE(window.pixel(attributes.width - 3, attributes.height / 2), desktop);
    EXPECT_EQ(window.pixel(attributes.width - 1, attributes.height - 1), desktop);
    EXPECT_EQ(window.pixel(1, 1), desktop);

    // Crisp: the icon is its pixels repeated in 2 x 2 squares, no blending.
    const QRect icon = Doubled(layout.icon);
    int blended = 0;
    for (int y = icon.top(); y < icon.bottom(); y += 2) {
        for (int x = icon.left(); x < icon.right(); x += 2) {
            const QRgb pixel = window.pixel(x, y);
            blended += window.pixel(x + 1, y) != pixel || window.pixel(x, y + 1) != pixel
                || window.pixel(x + 1, y + 1) != pixel;
        }
    }
    EXPECT_EQ(blended, 0);

    // The page fills the enlarged viewer rectangle and nothing beyond it.
    for (const QPoint inside : { viewerRect.topLeft() + QPoint(2, 2), viewerRect.bottomRight() - QPoint(2, 2) })
        EXPECT_EQ(window.pixel(inside), qRgb(255, 0, 0)) << inside.x() << "," << inside.y();
    for (const QPoint outside : { viewerRect.topLeft() - QPoint(3, 3), viewerRect.bottomRight() + QPoint(3, 3) })
        EXPECT_NE(window.pixel(outside), qRgb(255, 0, 0)) << outside.x() << "," << outside.y();

    // The close button answers where it is drawn.
    XTestInput input;
    input.MoveTo(viewer.WindowOrigin() + Doubled(ControlRect(layout, "BUTTON_CLOSE")).center());
    input.Press();
    input.Release();
    EXPECT_TRUE(viewer.WaitForEnd()) << "close did not close";
}

} // namespace
