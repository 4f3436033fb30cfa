// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/FocusMark.h"

#include "base/QtColors.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QWidget>

namespace {

// Kept as a property of the top-level window, so each control under it finds the colour through
// window() without holding a pointer.
constexpr const char* kSkinColourProperty = "skinFocusColour";

} // namespace

namespace FocusMark {

void SetSkinColour(QWidget& window, const QColor& colour)
{
    window.setProperty(kSkinColourProperty, colour);
}

bool ShowsAfter(const QFocusEvent& focusIn, const QWidget& control, bool before)
{
    // Focus coming into a window that is not active changes nothing, so the mark stays as it was.
    if (!control.isActiveWindow())
        return before;
    switch (focusIn.reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    // Coming back with the window or from a popup keeps the earlier state; any other reason, such
    // as a mouse click, hides the mark.
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        return before;
    default:
        return false;
    }
}

void Paint(QPainter& painter, const QRect& rect, const QWidget& control)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const QPalette palette = QGuiApplication::palette();
    // An unset property gives an invalid QColor, which falls through to the white-and-black frame
    // below.
    const QColor skin = control.window()->property(kSkinColourProperty).value<QColor>();
    if (IsHighContrast(palette)) {
        // Filled, not stroked: a wide pen leaves the corners out.
        const QColor highlight = palette.color(QPalette::Highlight);
        // The ring between the rectangle and its copy shrunk by two pixels per side; the region
        // splits it into bands that fillRect paints one by one.
        const QRegion frame = QRegion(rect).subtracted(QRegion(rect.adjusted(2, 2, -2, -2)));
        for (const QRect& part : frame)
            painter.fillRect(part, highlight);
    } else if (skin.isValid()) {
        painter.setPen(QPen(skin, 1, Qt::DotLine));
        // Shrunk by one on the right and bottom, because a one-pixel pen on drawRect's outline
        // covers one pixel past the width and height.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    } else {
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        // The dotted black pen goes over a solid white frame, so the gaps between dots show white
        // on dark and light skins alike.
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    // Pairs with save(), so the caller's pen and brush come back unchanged.
    painter.restore();
}

} // namespace FocusMark
