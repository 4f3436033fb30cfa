// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"
#include "viewer/view/Axis.h"

// The parts of the view's scroll bars that a press can hit. A track part is
// the bare track between its end and the thumb; a press there pages
// towards it.
enum class ScrollBarPart {
    None,
    HorizontalTrackBefore,
    HorizontalThumb,
    HorizontalTrackAfter,
    VerticalTrackBefore,
    VerticalThumb,
    VerticalTrackAfter,
};

// The axis whose bar `part` belongs to; `part` must not be None.
Axis AxisOf(ScrollBarPart part);
bool IsThumb(ScrollBarPart part);
// Whether `part` is the track between its start and the thumb.
bool IsBeforeThumb(ScrollBarPart part);

// The view's own scroll bars, drawn over the page along its bottom and right
// edges on each axis where the page is larger than the view. Painting and
// the mouse handlers both read them from here.
class CScrollBarLayout {
public:
    static constexpr int kThickness = 10;
    static constexpr int kMargin = 2; // between a bar and the view's edge

    // The bars of a view of `view` pixels over a page scaled to `scaled`
    // and scrolled by `scroll`.
    CScrollBarLayout(PixelSize scaled, PixelSize view, PixelPoint scroll);

    // Empty on an axis without a bar.
    PixelRect Track(Axis axis) const;
    PixelRect Thumb(Axis axis) const;

    ScrollBarPart PartAt(PixelPoint point) const;

    // The scroll offset along `axis` that puts the thumb `thumbStart`
    // pixels from its track's start.
    int ScrollForThumb(Axis axis, int thumbStart) const;

private:
    bool IsShown(Axis axis) const;

    PixelSize m_scaled;
    PixelSize m_view;
    PixelPoint m_scroll;
};
