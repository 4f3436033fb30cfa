// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/PageSource.h"

#include <memory>

// A document whose pages show turned or mirrored as the user asked the view
// to show them (an orientation of EXIF's, see Orientation.h): each page's
// sides swap for a quarter turn, and every render is of the upright page's
// matching part, turned. Saves made from it write the pages as shown.
class CTurnedSource final : public CPageSource {
public:
    CTurnedSource(std::shared_ptr<CPageSource> upright, int orientation);

    int PageCount() const override { return m_upright->PageCount(); }
    QSize PageSize(int index) const override;
    QImage Render(int index, QSize size, QRect clip, QString& error) override;
    QImage RenderCoarse(int index, QSize size, QString& error) override;
    bool IsScalable() const override { return m_upright->IsScalable(); }
    QByteArray Profile(int index) const override { return m_upright->Profile(index); }
    AnimationTiming Timing() const override { return m_upright->Timing(); }

private:
    std::shared_ptr<CPageSource> m_upright;
    int m_orientation;
};
