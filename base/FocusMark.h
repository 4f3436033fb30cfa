#pragma once

#include <QColor>
#include <QRect>
#include <Qt>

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

// Whether a control shows the mark after the focus came to it for
// `reason`, `before` being whether it showed it until then: the keyboard
// brings the mark, a click or a program's choice does not, and coming back
// with the window keeps what was.
bool ShowsAfter(Qt::FocusReason reason, bool before);

// Draws the mark along the inside of `rect`, a rectangle of `control`.
void Paint(QPainter& painter, const QRect& rect, const QWidget& control);

} // namespace FocusMark
