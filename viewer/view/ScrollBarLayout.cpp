// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/view/ScrollBarLayout.h"

#include "viewer/view/ScrollThumb.h"

namespace {

// Half-open: a point on the right or bottom edge falls outside.
bool Holds(const PixelRect& rect, PixelPoint point)
{
    return point.x >= rect.x && point.x < rect.Right() && point.y >= rect.y && point.y < rect.Bottom();
}

// The parts of one axis's bar in their order along it.
struct BarParts {
    ScrollBarPart before;
    ScrollBarPart thumb;
    ScrollBarPart after;
};

// The three hit parts of one axis's bar, in before, thumb, after order.
constexpr BarParts PartsOf(Axis axis)
{
    if (axis == Axis::Horizontal)
        return { ScrollBarPart::HorizontalTrackBefore, ScrollBarPart::HorizontalThumb,
            ScrollBarPart::HorizontalTrackAfter };
    return { ScrollBarPart::VerticalTrackBefore, ScrollBarPart::VerticalThumb, ScrollBarPart::VerticalTrackAfter };
}

} // namespace

// Any part that is not vertical counts as horizontal, and that includes None.
Axis AxisOf(ScrollBarPart part)
{
    const BarParts vertical = PartsOf(Axis::Vertical);
    const bool isVertical = part == vertical.before || part == vertical.thumb || part == vertical.after;
    return isVertical ? Axis::Vertical : Axis::Horizontal;
}

// None maps to the horizontal axis and matches no thumb, so it gives false.
bool IsThumb(ScrollBarPart part)
{
    return part == PartsOf(AxisOf(part)).thumb;
}

bool IsBeforeThumb(ScrollBarPart part)
{
    return part == PartsOf(AxisOf(part)).before;
}

CScrollBarLayout::CScrollBarLayout(PixelSize scaled, PixelSize view, PixelPoint scroll)
    : m_scaled(scaled)
    , m_view(view)
    , m_scroll(scroll)
{
}

bool CScrollBarLayout::IsShown(Axis axis) const
{
    return ScrollThumb::IsNeeded(Along(axis, m_scaled), Along(axis, m_view));
}

PixelRect CScrollBarLayout::Track(Axis axis) const
{
    if (!IsShown(axis))
        return {};
    // Where both bars show, each stops short of the corner the other uses.
    const int corner = IsShown(Other(axis)) ? kThickness + kMargin : 0;
    const int length = Along(axis, m_view) - 2 * kMargin - corner;
    // A view too small to hold a bar shows none rather than a bent one.
    if (length <= 0)
        return {};
    // Across the axis, the bar sits kMargin inside the far edge: in a view 300 high, the
    // horizontal bar starts at y = 300 - 2 - 10 = 288.
    return RectAlong(axis, kMargin, length, Along(Other(axis), m_view) - kMargin - kThickness, kThickness);
}

PixelRect CScrollBarLayout::Thumb(Axis axis) const
{
    const PixelRect track = Track(axis);
    if (track.IsEmpty())
        return {};
    // ScrollThumb works in track coordinates; the result is shifted by the track's start to land
    // in view coordinates.
    const ScrollThumb::Thumb thumb = ScrollThumb::ThumbOf(
        LengthAlong(axis, track), Along(axis, m_scaled), Along(axis, m_view), Along(axis, m_scroll));
    return RectAlong(
        axis, StartAlong(axis, track) + thumb.start, thumb.length, StartAlong(Other(axis), track), kThickness);
}

ScrollBarPart CScrollBarLayout::PartAt(PixelPoint point) const
{
    for (Axis axis : kBothAxes) {
        if (!Holds(Track(axis), point))
            continue;
        const PixelRect thumb = Thumb(axis);
        const BarParts parts = PartsOf(axis);
        if (Holds(thumb, point))
            return parts.thumb;
        // A point on the track but off the thumb falls before or after it, depending on the
        // thumb's start along the axis.
        return Along(axis, point) < StartAlong(axis, thumb) ? parts.before : parts.after;
    }
    return ScrollBarPart::None;
}

// On a hidden axis the track is empty, so its length is 0 and ScrollThumb returns 0.
int CScrollBarLayout::ScrollForThumb(Axis axis, int thumbStart) const
{
    return ScrollThumb::ScrollForThumb(
        thumbStart, LengthAlong(axis, Track(axis)), Along(axis, m_scaled), Along(axis, m_view));
}
