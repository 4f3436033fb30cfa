// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"

// The two directions in which the view scrolls. Code that treats both alike
// takes the axis and reads sizes, points and rectangles through these
// helpers instead of choosing between width and height itself.
enum class Axis { Horizontal, Vertical };

inline constexpr Axis kBothAxes[] = { Axis::Horizontal, Axis::Vertical };

constexpr Axis Other(Axis axis)
{
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

constexpr int Along(Axis axis, PixelSize size)
{
    return axis == Axis::Horizontal ? size.width : size.height;
}

constexpr int Along(Axis axis, PixelPoint point)
{
    return axis == Axis::Horizontal ? point.x : point.y;
}

// Where `rect` starts and how long it is along `axis`.
constexpr int StartAlong(Axis axis, const PixelRect& rect)
{
    return axis == Axis::Horizontal ? rect.x : rect.y;
}

constexpr int LengthAlong(Axis axis, const PixelRect& rect)
{
    return axis == Axis::Horizontal ? rect.width : rect.height;
}

// `point` with `value` along `axis`, unchanged across it.
constexpr PixelPoint WithAlong(Axis axis, PixelPoint point, int value)
{
    return axis == Axis::Horizontal ? PixelPoint { value, point.y } : PixelPoint { point.x, value };
}

// `point` moved by `delta` along `axis`.
constexpr PixelPoint MovedAlong(Axis axis, PixelPoint point, int delta)
{
    return WithAlong(axis, point, Along(axis, point) + delta);
}

// The rectangle that spans `start`, `length` along `axis` and `acrossStart`,
// `acrossLength` across it.
constexpr PixelRect RectAlong(Axis axis, int start, int length, int acrossStart, int acrossLength)
{
    return axis == Axis::Horizontal ? PixelRect { start, acrossStart, length, acrossLength }
                                    : PixelRect { acrossStart, start, acrossLength, length };
}
