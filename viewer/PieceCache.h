#pragma once

#include "base/PixelGeometry.h"

#include <QImage>

// The part of one page that was rendered last, at one rendered size. Pages
// that are small enough are held whole, so scrolling and showing the page
// again need no new render; larger ones are held around the part in view.
class CPieceCache {
public:
    // Whether the piece holds `needed` of page `pageIndex` rendered at `rendered`.
    bool Covers(int pageIndex, PixelSize rendered, const PixelRect& needed) const;
    // `piece` is the part `rect` of page `pageIndex` rendered at `rendered`.
    void Store(int pageIndex, PixelSize rendered, const PixelRect& rect, QImage piece);
    void Clear();
    // Drops the piece unless it is of page `pageIndex`.
    void KeepOnly(int pageIndex);

    bool IsEmpty() const { return m_piece.isNull(); }
    const QImage& Piece() const { return m_piece; }
    PixelSize RenderedSize() const { return m_renderedSize; }
    const PixelRect& Rect() const { return m_rect; }

private:
    QImage m_piece;
    int m_pageIndex = -1;
    PixelSize m_renderedSize;
    PixelRect m_rect;
};
