// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ScrollBarGeometry.h"

#include <algorithm>
#include <cmath>

bool PtInRect(const PixelRect& rect, PixelPoint point)
{
    return point.x >= rect.x && point.x < rect.Right() && point.y >= rect.y && point.y < rect.Bottom();
}

void ScrollBarGeometry::SetPartSizes(PixelSize up, PixelSize down, PixelSize thumb)
{
    m_cxUp = up.width;
    m_cyUp = up.height;
    m_cxDown = down.width;
    m_cyDown = down.height;
    m_cxThumb = thumb.width;
    m_cyThumb = thumb.height;
    m_nThumbTop = m_cyUp;
    m_cxBar = m_cxUp;
}

double ScrollBarGeometry::PixelsPerLine(int limit) const
{
    // Nothing to scroll: the thumb never moves, and nothing is divided.
    if (limit <= 0)
        return 0.0;
    return static_cast<double>(m_cyBar - (m_cyUp + m_cyDown + m_cyThumb)) / limit;
}

void ScrollBarGeometry::UpdateThumb(int pos, int limit)
{
    m_dPixelsPerLine = PixelsPerLine(limit);
    // A position outside the list's range would put the thumb anywhere;
    // the clamp below brings it back between the arrows all the same.
    const double travelled = std::clamp(pos, 0, std::max(limit, 0)) * m_dPixelsPerLine;
    m_nThumbTop = m_cyUp + static_cast<int>(std::trunc(travelled));
    ClampThumb();
}

void ScrollBarGeometry::ClampThumb()
{
    // Compared without adding to the thumb's top, which a drag far beyond
    // the bar can put near the end of the int range.
    const int lowest = m_cyBar - m_cyDown - m_cyThumb;
    if (m_nThumbTop > lowest)
        m_nThumbTop = lowest;
    if (m_nThumbTop < m_cyUp)
        m_nThumbTop = m_cyUp;
}

bool ScrollBarGeometry::Press(PixelPoint point)
{
    if (PtInRect(ThumbRect(), point))
        m_bThumbActive = true;
    if (PtInRect(DownArrowRect(), point))
        m_bDownActive = true;
    if (PtInRect(UpArrowRect(), point))
        m_bUpActive = true;
    return m_bDownActive || m_bUpActive;
}

void ScrollBarGeometry::Hover(PixelPoint point)
{
    m_bThumbActive = PtInRect(ThumbRect(), point);
    m_bDownActive = PtInRect(DownArrowRect(), point);
    m_bUpActive = PtInRect(UpArrowRect(), point);
}

void ScrollBarGeometry::Leave()
{
    m_bThumbActive = m_bDownActive = m_bUpActive = false;
}

int ScrollBarGeometry::DragLines(int y, int pos, int limit)
{
    m_nThumbTop = y - m_cyThumb / 2;
    m_dPixelsPerLine = PixelsPerLine(limit);
    int lines = 0;
    // Without travel for the thumb, no thumb position stands for a line.
    if (m_dPixelsPerLine > 0.0) {
        const double line = std::trunc((m_nThumbTop - m_cyUp) / m_dPixelsPerLine);
        // Beyond either end the list stops at that end; kept in range, the
        // line also fits an int whatever the pointer's distance.
        lines = static_cast<int>(std::clamp(line, 0.0, static_cast<double>(limit))) - pos;
    }
    ClampThumb();
    return lines;
}

ScrollBarGeometry::Scroll ScrollBarGeometry::RepeatTick() const
{
    return { (m_bDownActive ? 1 : 0) - (m_bUpActive ? 1 : 0), 0 };
}

bool ScrollBarGeometry::OnBar(PixelPoint point) const
{
    return PtInRect({ 0, 0, m_cxBar, m_cyBar }, point);
}

ScrollBarGeometry::Scroll ScrollBarGeometry::Release(PixelPoint point)
{
    Scroll scroll;
    const bool up = PtInRect(UpArrowRect(), point) && m_bUpActive;
    const bool down = PtInRect(DownArrowRect(), point) && m_bDownActive;
    if (up)
        scroll.lines -= 1;
    if (down)
        scroll.lines += 1;
    // A release off the bar pages nothing: the user took the pointer away
    // from whatever was pressed.
    if (!up && !down && OnBar(point) && !PtInRect(ThumbRect(), point) && !m_bThumbActive)
        scroll.pages = point.y > m_nThumbTop ? 1 : -1;
    Leave();
    return scroll;
}
