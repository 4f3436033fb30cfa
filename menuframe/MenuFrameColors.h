// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ColorRef.h"

#include <cstdint>

// The colours of a popup menu's flat frame, worked out from the menu's
// palette apart from any window system.

// The palette colours a menu frame is drawn from.
struct MenuPalette {
    COLORREF menu = 0; // the menu's own background
    COLORREF window = 0; // the background of text fields, the lightest of the palette
    COLORREF buttonFace = 0; // the side line's colour on displays of few colours
    COLORREF buttonText = 0; // the single outline in high contrast
    COLORREF buttonShadow = 0; // the shadow band on displays of few colours
};

// The frame's outer ring is the edge colour; its inner ring is the light
// colour, but for the side line down the left, which is the side colour.
struct MenuFrameColors {
    COLORREF light = 0;
    COLORREF edge = 0;
    COLORREF side = 0;
    friend bool operator==(const MenuFrameColors&, const MenuFrameColors&) = default;
};

// What a display that reports no colour count is taken to show.
inline constexpr std::int64_t kUnknownColorCount = 64000;

// Red, green and blue of `major` 86 parts to 14 of `minor`, each rounded.
COLORREF BlendColors(COLORREF major, COLORREF minor);

// Red, green and blue each times (255 - darkness) / 255, rounded; darkness
// is kept within 0 to 255.
COLORREF DarkenColor(COLORREF color, int darkness);

// The colours a display of `depth` bits a pixel shows; 0 when it does not
// say.
std::int64_t DisplayColorCount(int depth);

// The colour a display of `colorCount` colours shows for `color`: itself on
// true colour, the nearest of its levels on 15 or 16 bits and so on, and
// the nearest of a 6 x 6 x 6 colour cube on 256 colours or fewer.
COLORREF NearestDisplayColor(COLORREF color, std::int64_t colorCount);

MenuFrameColors FrameColors(const MenuPalette& palette, std::int64_t colorCount);
