// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/view/ViewGeometry.h"

#include <algorithm>
#include <cmath>

namespace ViewGeometry {
namespace {

// Scroll offsets are kept within 0..scaled-view. A page no longer than the view only allows 0.
int ClampAxis(int scroll, int scaled, int view)
{
    return std::clamp(scroll, 0, std::max(0, scaled - view));
}

// A page smaller than the view is centred: scaled 300 in a view of 500 starts at 100. A larger
// page starts at minus the clamped scroll.
int PageOrigin(int scaled, int view, int scroll)
{
    return scaled < view ? (view - scaled) / 2 : -ClampAxis(scroll, scaled, view);
}

// The scroll offset on one axis that brings the page point under `anchor`
// (a view coordinate) back under it at the new size. Over the margin beside
// a page smaller than the view, the page's nearer edge is kept.
int AnchoredScroll(int oldScaled, int newScaled, int view, int oldScroll, double anchor)
{
    // This is the share of the old page under the anchor, clamped to 0..1 and then applied to the
    // new size. For example, old 1000, view 500, scroll 250 and anchor 250 give (250+250)/1000 =
    // 0.5; at a new size of 2000, the scroll is 1000 - 250 = 750.
    const double under = std::clamp((anchor - PageOrigin(oldScaled, view, oldScroll)) / oldScaled, 0.0, 1.0);
    return ClampAxis(static_cast<int>(std::lround(under * newScaled - anchor)), newScaled, view);
}

} // namespace

// Takes the smaller of the two ratios so the whole page fits. It is capped at 1, so a page smaller
// than the view is never enlarged.
double FitZoom(PixelSize page, PixelSize view)
{
    if (page.IsEmpty() || view.IsEmpty())
        return 1.0;
    const double fit
        = std::min(static_cast<double>(view.width) / page.width, static_cast<double>(view.height) / page.height);
    return std::min(1.0, fit);
}

PixelSize ScaledSize(PixelSize page, double zoom)
{
    // Each side is rounded separately and kept within 1..2^30, so a tiny zoom never gives a zero
    // side.
    auto side = [zoom](int length) { return static_cast<int>(std::clamp(std::lround(length * zoom), 1L, 1L << 30)); };
    return { side(page.width), side(page.height) };
}

PixelPoint ClampScroll(PixelPoint scroll, PixelSize scaled, PixelSize view)
{
    return { ClampAxis(scroll.x, scaled.width, view.width), ClampAxis(scroll.y, scaled.height, view.height) };
}

bool IsPannable(PixelSize scaled, PixelSize view)
{
    // The page can be panned if it is larger than the view on either axis.
    return scaled.width > view.width || scaled.height > view.height;
}

PixelRect PageRectInView(PixelSize scaled, PixelSize view, PixelPoint scroll)
{
    return { PageOrigin(scaled.width, view.width, scroll.x), PageOrigin(scaled.height, view.height, scroll.y),
        scaled.width, scaled.height };
}

PixelRect VisibleScaledRect(PixelSize scaled, PixelSize view, PixelPoint scroll)
{
    const PixelRect page = PageRectInView(scaled, view, scroll);
    const PixelRect shown = PixelRect { 0, 0, view.width, view.height }.Intersected(page);
    if (shown.IsEmpty())
        return {};
    // The visible part of the view is shifted by the page's origin, giving coordinates within the
    // scaled page.
    return { shown.x - page.x, shown.y - page.y, shown.width, shown.height };
}

PixelPoint ScrollKeepingCentre(PixelSize oldScaled, PixelSize newScaled, PixelSize view, PixelPoint oldScroll)
{
    return { AnchoredScroll(oldScaled.width, newScaled.width, view.width, oldScroll.x, view.width / 2.0),
        AnchoredScroll(oldScaled.height, newScaled.height, view.height, oldScroll.y, view.height / 2.0) };
}

PixelPoint ScrollKeepingPoint(
    PixelSize oldScaled, PixelSize newScaled, PixelSize view, PixelPoint oldScroll, PixelPoint anchor)
{
    return { AnchoredScroll(oldScaled.width, newScaled.width, view.width, oldScroll.x, anchor.x),
        AnchoredScroll(oldScaled.height, newScaled.height, view.height, oldScroll.y, anchor.y) };
}

PixelRect MapRect(const PixelRect& rect, PixelSize from, PixelSize to)
{
    if (from.IsEmpty() || to.IsEmpty())
        return {};
    const double sx = static_cast<double>(to.width) / from.width;
    const double sy = static_cast<double>(to.height) / from.height;
    // Left and top round down, right and bottom round up, so every target pixel the rectangle
    // touches is included. The result is then clipped to `to`.
    const int left = static_cast<int>(std::floor(rect.x * sx));
    const int top = static_cast<int>(std::floor(rect.y * sy));
    const int right = static_cast<int>(std::ceil(rect.Right() * sx));
    const int bottom = static_cast<int>(std::ceil(rect.Bottom() * sy));
    return PixelRect { left, top, right - left, bottom - top }.Intersected({ 0, 0, to.width, to.height });
}

PixelSize RenderedSize(PixelSize page, double zoom, bool scalable)
{
    // A page that cannot be rendered larger than its own size is capped at zoom 1, and the view
    // stretches it when painting.
    return ScaledSize(page, scalable ? zoom : std::min(zoom, 1.0));
}

PixelRect RenderRequest(PixelSize rendered, const PixelRect& needed, int64_t wholePixels)
{
    const PixelRect whole { 0, 0, rendered.width, rendered.height };
    if (rendered.Area() <= wholePixels)
        return whole;
    // When the whole page is too large, the request covers the needed rectangle plus one of its
    // own width and height on each side. That is a 3x3 block centred on it, clipped to the page.
    return PixelRect { needed.x - needed.width, needed.y - needed.height, needed.width * 3, needed.height * 3 }
        .Intersected(whole);
}

} // namespace ViewGeometry
