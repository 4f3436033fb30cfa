// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"

#include <QRect>
#include <QSize>

// Conversions between Qt's sizes and rectangles and those of the Qt-free
// arithmetic.
namespace QtPixelGeometry {

// A negative size, from a skin's edges given the wrong way round, becomes 0.
inline QRect ToQRect(const PixelRect& rect)
{
    return { rect.x, rect.y, rect.width > 0 ? rect.width : 0, rect.height > 0 ? rect.height : 0 };
}

// The largest width and height of a widget (QWIDGETSIZE_MAX), and as far
// from the origin as a widget is placed here: Qt's rectangle arithmetic
// overflows near the ends of the int range.
inline constexpr int kWidgetExtent = (1 << 24) - 1;

// A skin's rectangle as a widget's geometry: empty for a backwards size as
// in ToQRect, and a far-off or huge rectangle of a broken skin brought
// within what Qt can place and size.
inline QRect ToWidgetGeometry(const PixelRect& rect)
{
    const auto within = [](int value, int low) {
        return value < low ? low : value > kWidgetExtent ? kWidgetExtent : value;
    };
    return { within(rect.x, -kWidgetExtent), within(rect.y, -kWidgetExtent), within(rect.width, 0),
        within(rect.height, 0) };
}

inline PixelRect ToPixelRect(const QRect& rect)
{
    return { rect.x(), rect.y(), rect.width(), rect.height() };
}

inline QSize ToQSize(PixelSize size)
{
    return { size.width, size.height };
}

inline PixelSize ToPixelSize(QSize size)
{
    return { size.width(), size.height() };
}

} // namespace QtPixelGeometry
