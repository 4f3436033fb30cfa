// SPDX-License-Identifier: GPL-3.0-or-later
// The real skinview process on a real X server: it shows its shaped window
// and ends when the window manager asks the window to close.

#include "tests/support/SkinviewProcess.h"
#include "tests/support/XTestInput.h"
#include "zip/ZipWriter.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <X11/Xlib.h>

namespace {

TEST(Startup, ShowsTheShapedSkinAndEndsOnTheCloseRequest)
{
    SkinviewProcess viewer;
    ASSERT_TRUE(viewer.Start()) << "skinview showed no window";

    // The window is mapped before its shape and first paint reach the
    // screen, so the screen is read again until it shows the cut corner
    // beside the painted skin; only a real fault runs out the bound.
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(viewer.Display(), viewer.Window(), &attributes));
    QImage shown;
    QRgb desktop = 0;
    const auto grabbed = [&] {
        const QPoint origin = viewer.WindowOrigin();
        QScreen* screen = QGuiApplication::primaryScreen();
        shown = screen->grabWindow(0, origin.x(), origin.y(), attributes.width, attributes.height).toImage();
        desktop = screen->grabWindow(0, 0, 0, 1, 1).toImage().pixel(0, 0);
        return shown.pixel(0, 0) == desktop && shown.pixel(attributes.width / 2, 10) != desktop;
    };
    EXPECT_TRUE(QTest::qWaitFor(grabbed, 20000)) << "the shaped, painted window never reached the screen";
    // The rounded corner is cut out: the screen shows the desktop there.
    EXPECT_EQ(shown.pixel(0, 0), desktop);
    EXPECT_NE(shown.pixel(attributes.width / 2, 10), desktop);

    XTestInput().RequestClose(viewer.Window());
    EXPECT_TRUE(viewer.WaitForEnd());
    EXPECT_EQ(viewer.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(viewer.Process().exitCode(), 0);
}

// --skin PATH starts on that package: the window takes the size of its
// background, not the default skin's.
TEST(Startup, StartsOnThePackageGivenWithTheSkinOption)
{
    QImage background(300, 180, QImage::Format_RGB888);
    background.fill(QColor(40, 90, 60));
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    background.save(&buffer, "BMP");
    ZipWriter package;
    package.Add(ZipWriter::Entry::File("Skin.ini", "[Screen]\r\nMain=Back.bmp\r\n[TRANSPARENT]\r\nCOLOR=0xFF00FF\r\n"));
    package.Add(ZipWriter::Entry::File("Back.bmp", bitmap.toStdString()));
    QTemporaryDir folder;
    ZipWriter::WriteFile(folder.filePath("Small.zip").toStdString(), package.Finish());

    SkinviewProcess viewer;
    viewer.Process().setArguments({ "--skin", folder.filePath("Small.zip") });
    viewer.Process().setWorkingDirectory(folder.path());
    ASSERT_TRUE(viewer.Start()) << "skinview showed no window";
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(viewer.Display(), viewer.Window(), &attributes));
    EXPECT_EQ(QSize(attributes.width, attributes.height), background.size());

    XTestInput().RequestClose(viewer.Window());
    EXPECT_TRUE(viewer.WaitForEnd());
}

} // namespace
