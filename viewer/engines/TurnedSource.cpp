// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/TurnedSource.h"

#include "viewer/engines/Orientation.h"
#include "viewer/engines/UprightRender.h"

CTurnedSource::CTurnedSource(std::shared_ptr<CPageSource> upright, int orientation)
    : m_upright(std::move(upright))
    , m_orientation(orientation)
{
}

QSize CTurnedSource::PageSize(int index) const
{
    const QSize upright = m_upright->PageSize(index);
    // A quarter turn swaps the sides: a 300 x 200 upright page shows as 200 x 300.
    return Orientations::SwapsSides(m_orientation) ? upright.transposed() : upright;
}

QImage CTurnedSource::Render(int index, QSize size, QRect clip, QString& error)
{
    // RenderUpright maps the shown clip to the upright page's matching part, so the wrapped source
    // renders only that part, and its error reaches the caller.
    return RenderUpright(m_orientation, size, clip,
        [&](QSize uprightSize, QRect part) { return m_upright->Render(index, uprightSize, part, error); });
}

QImage CTurnedSource::RenderCoarse(int index, QSize size, QString& error)
{
    // The rough page is whole, at a size of its own: all of it is turned.
    return RenderUpright(m_orientation, size, QRect(QPoint(0, 0), size),
        [&](QSize uprightSize, QRect) { return m_upright->RenderCoarse(index, uprightSize, error); });
}
