// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"

// A skinned scroll bar's parts, thumb and pointer decisions, apart from its
// drawing. The bar is a column as wide as its up arrow: the up arrow at the
// top, the down arrow at the bottom, the thumb between them, the track
// picture stretched over the whole bar. The parts have the sizes of their
// pictures; a part without pictures has size 0.
//
// The list scrolls by lines (one row each). `pos` is the list's first
// visible line and `limit` the largest that `pos` can be: 0 when the list
// has nothing to scroll.
struct ScrollBarGeometry {
    int m_cxUp = 0;
    int m_cyUp = 0;
    int m_cxDown = 0;
    int m_cyDown = 0;
    int m_cxThumb = 0;
    int m_cyThumb = 0;
    int m_cxBar = 0;
    // The bar's height.
    int m_cyBar = 0;

    // A part is pressed, or under the pointer: it shows its active picture.
    bool m_bUpActive = false;
    bool m_bDownActive = false;
    bool m_bThumbActive = false;

    // The top edge of the thumb in the bar.
    int m_nThumbTop = 0;
    // Pixels of thumb travel per line.
    double m_dPixelsPerLine = 0.0;

    // What a pointer action asks of the list: lines and pages to scroll,
    // down when positive.
    struct Scroll {
        int lines = 0;
        int pages = 0;
        friend bool operator==(const Scroll&, const Scroll&) = default;
    };

    // Takes the sizes of the pictures: the bar is as wide as its up arrow,
    // and the thumb rests below that arrow.
    void SetPartSizes(PixelSize up, PixelSize down, PixelSize thumb);

    PixelRect UpArrowRect() const { return { 0, 0, m_cxUp, m_cyUp }; }
    PixelRect DownArrowRect() const { return { 0, m_cyBar - m_cyDown, m_cxDown, m_cyDown }; }
    PixelRect ThumbRect() const { return { 0, m_nThumbTop, m_cxThumb, m_cyThumb }; }

    // Whether the bar shows its parts; otherwise it is one plain colour.
    static bool ShowsParts(int limit) { return limit != 0; }

    // Puts the thumb where `pos` of `limit` lies, kept between the arrows.
    void UpdateThumb(int pos, int limit);
    // Keeps the thumb above the down arrow, then below the up arrow: on a
    // bar too short for both, it rests below the up arrow.
    void ClampThumb();

    // A press of the left button at `point`: the parts under it become
    // active. True when an arrow is among them, which starts the repeat.
    bool Press(PixelPoint point);
    // The pointer at `point` with no drag going on: exactly the parts under
    // it are active. Leaving an arrow held down makes it inactive, which
    // stops its repeat.
    void Hover(PixelPoint point);
    // The pointer left the bar: no part is under it.
    void Leave();
    // The lines to scroll the list at `pos` of `limit` so that its first
    // line matches the thumb dragged to `y`, which the thumb's centre
    // follows; the thumb is left clamped between the arrows. 0 when there is
    // nothing to scroll or no room for the thumb to travel.
    int DragLines(int y, int pos, int limit);
    // A tick of the repeat while the left button is held: one line toward
    // each active arrow.
    Scroll RepeatTick() const;
    // The release of the left button at `point` (after UpdateThumb, so the
    // thumb stands where the list is): a line for an active arrow under the
    // point, else a page toward the point when it lies on the bar's track,
    // not on the thumb, and the thumb was not being dragged. Every part is
    // inactive afterwards.
    Scroll Release(PixelPoint point);

private:
    // The thumb's travel between the arrows, per line of `limit`.
    double PixelsPerLine(int limit) const;
    bool OnBar(PixelPoint point) const;
};

// Whether `point` lies in `rect`, its left and top edges included, its
// right and bottom edges not.
bool PtInRect(const PixelRect& rect, PixelPoint point);
