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
    return {rect.x, rect.y, rect.width > 0 ? rect.width : 0, rect.height > 0 ? rect.height : 0};
}

inline PixelRect ToPixelRect(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

inline QSize ToQSize(PixelSize size)
{
    return {size.width, size.height};
}

inline PixelSize ToPixelSize(QSize size)
{
    return {size.width(), size.height()};
}

} // namespace QtPixelGeometry
