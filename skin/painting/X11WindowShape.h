// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ColorRef.h"

#include <QEvent>
#include <QImage>
#include <QWidget>

// Window shapes on X11, set as a 1-bit mask through the X shape extension.
// Qt hands a shape to the server as one list of rectangles, and a ragged
// background (a checkerboard of cut-out pixels) makes that list larger than
// any request the server accepts, which ends the connection and with it the
// program. A mask costs one bit a pixel however ragged the shape, and it is
// sent in pieces that each fit a request.

// Whether the application runs on an X server with the shape extension.
bool HasX11WindowShapes();

// Gives `window`'s native window the shape of `bmp` without its pixels of
// colour `key`, enlarged to the window's device pixels on a high-density
// screen; a null image removes the shape. Does nothing while the
// window has no native window.
void SetX11WindowShape(const QWidget& window, const QImage& bmp, COLORREF key);

// Whether a window that has a shape must set it again after `event`: a new
// native window starts without one, and a move to a screen of another
// density changes the number of device pixels it covers.
inline bool NeedsX11WindowShapeAgain(const QEvent& event)
{
    return event.type() == QEvent::WinIdChange || event.type() == QEvent::ScreenChangeInternal;
}
