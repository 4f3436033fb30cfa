// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"
#include "menuframe/MenuFrameColors.h"

#include <cstdint>

// Where a popup menu's flat frame and soft shadow lie and what each of
// their pixels shows, apart from any window system. The menu window is
// made larger than its items by the frame's two rings on every side and by
// the shadow's strip at the right and bottom.

inline constexpr int kMenuFrameWidth = 2;
inline constexpr int kMenuShadowWidth = 4;

// Between the window's edges and its items.
struct MenuFrameMargins {
    int left = kMenuFrameWidth;
    int top = kMenuFrameWidth;
    int right = kMenuFrameWidth + kMenuShadowWidth;
    int bottom = kMenuFrameWidth + kMenuShadowWidth;
};

enum class MenuFrameLook {
    // Two-colour frame and a shadow that darkens what lies beneath.
    Shadowed,
    // Two-colour frame and a solid 2-pixel shadow band: on 256 colours or
    // fewer, darkened pixels would come out as speckles.
    FewColors,
    // A single outline, no shadow.
    HighContrast,
};

MenuFrameLook ChooseLook(bool highContrast, std::int64_t colorCount);

// What one pixel of the menu window shows.
struct FramePixel {
    enum class Kind {
        Inside, // the menu's items: not the frame's
        Edge, // outer ring
        Light, // inner ring
        Side, // inner ring down the left
        Outline, // the single outline of high contrast
        Background, // what lies beneath the menu, unchanged
        Shadow, // what lies beneath, darkened by `darkness`
        ShadowColor, // the palette's shadow colour
    };
    Kind kind = Kind::Inside;
    int darkness = 0;
    friend bool operator==(const FramePixel&, const FramePixel&) = default;
};

// The pixel at `at` of a menu window of `window`'s size.
FramePixel FramePixelAt(PixelSize window, PixelPoint at, MenuFrameLook look);

// The colour of a frame pixel over `background`, the screen's pixel beneath
// it; an Inside pixel gives the menu colour.
COLORREF FramePixelColor(
    FramePixel pixel, const MenuPalette& palette, const MenuFrameColors& colors, COLORREF background);

// The same pixel for a compositing window manager, which blends it over
// what lies beneath: black whose opacity is the darkness for a shadow,
// nothing at all for the background, the opaque colour otherwise.
struct TranslucentPixel {
    COLORREF color = 0;
    int alpha = 0;
    friend bool operator==(const TranslucentPixel&, const TranslucentPixel&) = default;
};
TranslucentPixel TranslucentFramePixel(FramePixel pixel, const MenuPalette& palette, const MenuFrameColors& colors);
