// SPDX-License-Identifier: GPL-3.0-or-later
// The real skinview on an X server whose root window publishes a display
// profile (_ICC_PROFILE, as colour managers set it): pages are shown in the
// display's colours, read back from the screen.

#include "skins/SkinLayout.h"
#include "tests/support/SkinviewProcess.h"
#include "tests/support/XTestInput.h"
#include "viewer/engines/ColourTransform.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Sets (or, given nothing, removes) the root window's display profile.
void PublishDisplayProfile(Display* display, const std::vector<uint8_t>& profile)
{
    const Atom name = XInternAtom(display, "_ICC_PROFILE", False);
    const Window root = DefaultRootWindow(display);
    if (profile.empty())
        XDeleteProperty(display, root, name);
    else
        XChangeProperty(
            display, root, name, XA_CARDINAL, 8, PropModeReplace, profile.data(), static_cast<int>(profile.size()));
    XSync(display, False);
}

// The colour the screen shows in the middle of skinview's viewer, showing
// a page of pure red.
QColor ShownRed(const QString& image)
{
    SkinviewProcess viewer;
    viewer.Process().setArguments({ image });
    if (!viewer.Start())
        return {};
    const QPoint middle = viewer.WindowOrigin() + LayoutOf(kDefaultArrangement).viewer.center();
    QColor shown;
    // The window is mapped before the page is painted into it.
    const bool painted = QTest::qWaitFor(
        [&] {
            shown = QGuiApplication::primaryScreen()
                        ->grabWindow(0, middle.x(), middle.y(), 1, 1)
                        .toImage()
                        .pixelColor(0, 0);
            return shown.red() > 200 || shown.green() > 200;
        },
        10000);
    EXPECT_TRUE(painted) << "the page never showed";
    XTestInput().RequestClose(viewer.Window());
    viewer.WaitForEnd();
    return shown;
}

TEST(DisplayProfile, PagesShowInTheColoursOfTheDisplaysProfile)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_TRUE(display);
    QTemporaryDir folder;
    QImage red(300, 300, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder.filePath("red.png")));

    // A display whose red and green primaries are swapped shows sRGB red
    // when driven green.
    PublishDisplayProfile(
        display, ColourProfiles::FromChromaticities({ 0.3127, 0.3290, 0.30, 0.60, 0.64, 0.33, 0.15, 0.06 }, 1 / 2.2));
    const QColor onSwapped = ShownRed(folder.filePath("red.png"));
    PublishDisplayProfile(display, {});
    const QColor onSrgb = ShownRed(folder.filePath("red.png"));
    XCloseDisplay(display);

    EXPECT_GT(onSwapped.green(), 240) << onSwapped.name().toStdString();
    EXPECT_LT(onSwapped.red(), 16) << onSwapped.name().toStdString();
    EXPECT_EQ(onSrgb, QColor(Qt::red)) << "without a display profile, colours are sRGB's as they are";
}

} // namespace
