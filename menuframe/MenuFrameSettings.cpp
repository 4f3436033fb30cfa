// SPDX-License-Identifier: GPL-3.0-or-later
#include "menuframe/MenuFrameSettings.h"

#include "menuframe/QtMenuColors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <cstdlib>
#include <memory>
#include <string>
#include <xcb/xcb.h>

namespace {

// The X11 convention: a compositing manager owns the selection
// _NET_WM_CM_S<screen number> while it runs.
bool X11CompositorRuns(xcb_connection_t* connection, int screenNumber)
{
    const std::string name = "_NET_WM_CM_S" + std::to_string(screenNumber);
    // Passing 1 as only_if_exists returns XCB_ATOM_NONE for a name no client has interned, which
    // no manager can then own. Each xcb reply is malloc'd, so std::free releases it.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr),
        &std::free);
    // A failed request gives a null reply and counts as no compositor.
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr),
        &std::free);
    return owner && owner->owner != XCB_WINDOW_NONE;
}

bool CompositorRuns()
{
    // Wayland answers before any X lookup.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        return true;
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // Without an X11 connection, as on other platforms or before the application exists, there is
    // no compositor.
    if (!connection)
        return false;
    // Qt opens one X screen; its number is the display name's last field.
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype dot = display.lastIndexOf('.');
    const qsizetype colon = display.lastIndexOf(':');
    // The screen number is taken only when a dot follows the last colon. ":0.1" gives 1, while
    // ":0" and "host.lan:0" give 0.
    const int screenNumber = dot > colon ? display.mid(dot + 1).toInt() : 0;
    return X11CompositorRuns(connection, screenNumber);
}

} // namespace

MenuFrameSettings MenuFrameSettings::FromDesktop()
{
    MenuFrameSettings settings;
    const QPalette palette = QGuiApplication::palette();
    settings.highContrast = IsHighContrast(palette);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A missing screen gives depth 0, which DisplayColorCount turns into kUnknownColorCount.
    settings.colorCount = DisplayColorCount(screen ? screen->depth() : 0);
    settings.compositing = CompositorRuns();
    return settings;
}
