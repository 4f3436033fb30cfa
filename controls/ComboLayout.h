// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"

// Where the parts of a combo box go, in the dialog's coordinates: the skin
// rectangle holds the closed combo box and its open list together; the
// edit part is as high as one frame of the drop-down button's strip, the
// button one pixel taller at the top and at the bottom.

// The least height of the open list.
inline constexpr int kMinComboListHeight = 50;

// The size of one of the four frames of a drop-down button strip of
// `strip`; zero for no strip.
PixelSize ButtonFrameSize(PixelSize strip);

struct ComboLayout {
    PixelRect m_rcEdit;
    PixelRect m_rcButton;
    PixelRect m_rcList;
    // Edit part, button and list together.
    PixelRect m_rcWhole;
    friend bool operator==(const ComboLayout&, const ComboLayout&) = default;
};

// The parts of a combo box whose skin rectangle has the edges `x1`, `y1`,
// `x2`, `y2` and whose button frame is `button`. A list lower than
// kMinComboListHeight reaches below the rectangle to that height. Parts
// that find no room (a rectangle narrower than its button, or given the
// wrong way round) are empty, never of negative size.
ComboLayout LayoutParts(int x1, int y1, int x2, int y2, PixelSize button);
