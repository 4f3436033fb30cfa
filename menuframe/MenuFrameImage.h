// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menuframe/MenuFrameSettings.h"

#include <QImage>
#include <QRegion>
#include <QSize>

// How the shadow reaches the screen.
enum class MenuShadowBlend {
    // The menu paints the darkened screen beneath it: the window is opaque.
    OverGrab,
    // A compositor lays the menu's translucent black over the screen.
    Translucent,
};

// The frame and shadow of a menu window of `size` as an image of the whole
// window, transparent over the items. `background` is the screen beneath
// the window for OverGrab, of its size or of a whole multiple of it (the
// device pixels of a high-density screen; the image then has that device
// pixel ratio); without one (a null image) the menu's colour stands in.
QImage PaintMenuFrame(QSize size, const MenuPalette& palette, const MenuFrameSettings& settings, MenuShadowBlend blend,
    const QImage& background);

// How many device pixels a side each of the window's pixels has in
// `background`: its whole multiple of `size`, or 1.
int DevicePixelsPerPixel(QSize size, const QImage& background);

// The part of a menu window of `size` that the frame and shadow cover.
QRegion MenuFrameRegion(QSize size);
