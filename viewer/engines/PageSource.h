// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/AnimationTiming.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// One open document as an imaging engine sees it: its pages, their sizes,
// and pages rendered at any size. Each format's engine implements it.
class CPageSource {
public:
    virtual ~CPageSource() = default;

    virtual int PageCount() const = 0;
    // Pixels at 100 %, of page `index` (0-based).
    virtual QSize PageSize(int index) const = 0;
    // Page `index` scaled to `size`, only the part `clip` of it (in the
    // scaled page's coordinates). Raster engines shrink in their decoder
    // where they can, so a big page is never held whole for a small view.
    // A null image, with `error` set, when the page cannot be decoded; an
    // image with `error` set ("damaged: shown up to row 386 of 480") when
    // its data ends or breaks part way: the rest is transparent.
    virtual QImage Render(int index, QSize size, QRect clip, QString& error) = 0;
    // A rough rendering of the whole of page `index`, for a view that renders
    // it at `size`, at a size of its own no larger, from what the format
    // gives at a fraction of Render's cost; the view shows it until Render's
    // arrives. Null where the format gives nothing cheaper.
    virtual QImage RenderCoarse(int, QSize, QString&) { return {}; }
    // Whether pages stay sharp when rendered above PageSize (vector pages).
    virtual bool IsScalable() const { return false; }
    // The ICC profile that describes the colours Render gives for page
    // `index`; empty for sRGB, which is also what a page without one is
    // taken to be. ColourManagement brings them to the screen's.
    virtual QByteArray Profile(int) const { return {}; }
    // For an animated picture, whose frames are its pages: when they show.
    // Not animated for a document of pages.
    virtual AnimationTiming Timing() const { return {}; }
};
