// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menuframe/MenuFramePixels.h"

#include <cstdint>

// What the desktop decides about every menu's frame, read once at start-up.
struct MenuFrameSettings {
    bool highContrast = false;
    std::int64_t colorCount = std::int64_t { 1 } << 24;
    // A compositing manager blends translucent windows over what lies
    // beneath; without one, the shadow is painted over a grab of the screen.
    bool compositing = false;

    MenuFrameLook Look() const { return ChooseLook(highContrast, colorCount); }

    // High contrast from the application palette's window and window-text
    // colours (Qt has no high-contrast setting of its own), the colour
    // count from the primary screen's depth, the compositing manager from
    // the X11 selection that one owns while it runs. Wayland compositors
    // always blend; other platforms are taken to have no compositor.
    static MenuFrameSettings FromDesktop();
};
