// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayProfile.h"

#include <QGuiApplication>
#include <memory>
#include <xcb/xcb.h>

namespace {

// A profile is a few kilobytes; a property past this is no profile.
constexpr uint32_t kMaxProfileWords = (16 << 20) / 4;

} // namespace

QByteArray ReadDisplayProfile()
{
    // qGuiApp is null before the application exists, and nativeInterface gives null when the
    // platform is not X11, as on Wayland.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    // This takes the first root screen of the connection.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    constexpr char kName[] = "_ICC_PROFILE";
    // With only_if_exists set to 1, no atom is created: a server that never had one answers
    // XCB_ATOM_NONE. Replies are malloc'd, hence free.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName), nullptr), &free);
    if (!screen || !atom || atom->atom == XCB_ATOM_NONE)
        return {};
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> property(
        xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, screen->root, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, kMaxProfileWords),
            nullptr),
        &free);
    // Format 8 means the value is bytes, so its length counts bytes.
    if (!property || property->format != 8)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(property.get())),
        xcb_get_property_value_length(property.get()));
}
