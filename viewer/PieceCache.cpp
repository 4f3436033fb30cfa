#include "viewer/PieceCache.h"

bool CPieceCache::Covers(int pageIndex, PixelSize rendered, const PixelRect& needed) const
{
    return !m_piece.isNull() && m_pageIndex == pageIndex && m_renderedSize == rendered && m_rect.Contains(needed);
}

void CPieceCache::Store(int pageIndex, PixelSize rendered, const PixelRect& rect, QImage piece)
{
    m_piece = std::move(piece);
    m_pageIndex = pageIndex;
    m_renderedSize = rendered;
    m_rect = rect;
}

void CPieceCache::Clear()
{
    *this = {};
}

void CPieceCache::KeepOnly(int pageIndex)
{
    if (pageIndex != m_pageIndex)
        Clear();
}
