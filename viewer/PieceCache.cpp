// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/PieceCache.h"

#include <algorithm>

bool CPieceCache::Piece::Covers(int page, PixelSize size, const PixelRect& needed) const
{
    // A piece serves only the exact render size it was made at, so the same page at another zoom
    // never matches, even when its rect would cover the part.
    return !image.isNull() && pageIndex == page && rendered == size && rect.Contains(needed);
}

const CPieceCache::Piece* CPieceCache::Find(int pageIndex, PixelSize rendered, const PixelRect& needed) const
{
    const auto found = std::find_if(m_pieces.begin(), m_pieces.end(),
        [&](const Piece& piece) { return piece.Covers(pageIndex, rendered, needed); });
    // The search runs front to back, so the newest covering piece wins. The pointer points into
    // m_pieces, and Store or Clear can invalidate it.
    return found == m_pieces.end() ? nullptr : &*found;
}

void CPieceCache::Store(Piece piece)
{
    if (piece.image.isNull())
        return;
    // The same part stored again moves to the front instead of taking a
    // second place.
    std::erase_if(m_pieces, [&](const Piece& held) {
        return held.pageIndex == piece.pageIndex && held.rendered == piece.rendered && held.rect == piece.rect;
    });
    m_pieces.push_front(std::move(piece));
    // At most kPieces are held, so storing a fourth distinct piece pushes out the one stored least
    // recently.
    if (m_pieces.size() > kPieces)
        m_pieces.pop_back();
}
