// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <Qt>

class QFocusEvent;
class QPainter;
class QWidget;

// The mark a control draws over itself while the keyboard's focus is on
// it: a one-pixel frame of dots, white and black, which shows on any skin,
// or of the skin's own focus colour when it gives one; with a high-contrast
// palette, a frame of the palette's highlight colour, two pixels wide.
namespace FocusMark {

// The colour the skin of `window` gives the mark; an invalid colour for
// none.
void SetSkinColour(QWidget& window, const QColor& colour);

// Whether `control` shows the mark after `focusIn`, `before` being whether
// it showed it until then: the keyboard brings the mark, a click or a
// program's choice does not, and coming back with the window keeps what
// was. The focus a window gives as it first shows, which Qt's dialogs say
// came by Tab, brings none.
bool ShowsAfter(const QFocusEvent& focusIn, const QWidget& control, bool before);

// Draws the mark along the inside of `rect`, a rectangle of `control`.
void Paint(QPainter& painter, const QRect& rect, const QWidget& control);

} // namespace FocusMark
