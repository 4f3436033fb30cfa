// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ViewerApp.h"
#include "menuframe/MenuFrameStyle.h"

#include <QGuiApplication>
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <thread>

namespace {

// A shaped window that places itself on the screen needs X11 (XWayland on a
// Wayland desktop): Wayland gives clients neither global positions nor
// window-manager moves of frameless windows. A platform that the user chose
// is kept.
void PreferX11(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsSet("DISPLAY"))
        return;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            return;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int main(int argc, char** argv)
{
    // Reading the font configuration (dozens of XML files) is the largest
    // single step of start-up that needs nothing else: it runs beside the
    // connection to the display and the skin's unpacking, and the text of
    // the first frame finds it done.
    const std::jthread fonts([] { FcInit(); });
    PreferX11(argc, argv);
    // Skin bitmaps are enlarged pixel by pixel: a screen of 1.5 gets 2 and
    // one of 1.25 gets 1, so every skin pixel is a whole block of device
    // pixels. QT_SCALE_FACTOR_ROUNDING_POLICY still has the last word.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    CViewerApp app(argc, argv);
    // Every popup menu, the dialog's and Qt's own, takes its frame from here.
    InstallMenuFrames();
    app.InitInstance();
    return 0;
}
