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
// the window, of its size, for OverGrab; without one (a null image) the
// menu's colour stands in for it.
QImage PaintMenuFrame(QSize size, const MenuPalette& palette, const MenuFrameSettings& settings,
    MenuShadowBlend blend, const QImage& background);

// The part of a menu window of `size` that the frame and shadow cover.
QRegion MenuFrameRegion(QSize size);
