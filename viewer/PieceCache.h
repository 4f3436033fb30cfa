// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"

#include <QImage>
#include <QString>
#include <deque>

// Pieces of the open document's pages rendered lately: the one the view
// shows and those rendered ahead of a page step (the next page and the
// previous), newest first. Pages that are small enough are held whole, so
// scrolling and showing the page again need no new render; larger ones are
// held around the part in view.
class CPieceCache {
public:
    // The part `rect` of page `pageIndex` rendered at `rendered`, and what
    // its render said about it ("damaged: ...").
    struct Piece {
        int pageIndex = -1;
        PixelSize rendered;
        PixelRect rect;
        QImage image;
        QString note;

        bool Covers(int page, PixelSize size, const PixelRect& needed) const;
    };

    // The piece shown, and one ahead on either side.
    static constexpr size_t kPieces = 3;

    // The newest piece that holds `needed` of page `pageIndex` at `rendered`.
    const Piece* Find(int pageIndex, PixelSize rendered, const PixelRect& needed) const;
    // Stores `piece` (again) as the newest, dropping the oldest beyond kPieces.
    void Store(Piece piece);
    void Clear() { m_pieces.clear(); }

private:
    std::deque<Piece> m_pieces;
};
