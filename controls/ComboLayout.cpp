// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ComboLayout.h"

#include <algorithm>

namespace {

// The rectangle of the edges given, empty when they are the wrong way
// round.
PixelRect Edges(int left, int top, int right, int bottom)
{
    PixelRect rect = PixelRect::FromEdges(left, top, right, bottom);
    rect.width = std::max(rect.width, 0);
    rect.height = std::max(rect.height, 0);
    return rect;
}

// Coordinates are held within this distance of the origin, far beyond any
// window, so that the sums below never overflow on a broken skin's values.
constexpr int kFarthest = 1 << 28;

int Held(int value)
{
    return std::clamp(value, -kFarthest, kFarthest);
}

} // namespace

PixelSize ButtonFrameSize(PixelSize strip)
{
    if (strip.IsEmpty())
        return {};
    return { strip.width / 4, strip.height };
}

ComboLayout LayoutParts(int x1, int y1, int x2, int y2, PixelSize button)
{
    x1 = Held(x1);
    y1 = Held(y1);
    x2 = Held(x2);
    y2 = Held(y2);
    const int bw = std::clamp(button.width, 0, kFarthest);
    const int bh = std::clamp(button.height, 0, kFarthest);
    ComboLayout layout;
    layout.m_rcEdit = Edges(x1, y1, x2 - bw, y1 + bh);
    layout.m_rcButton = Edges(x2 - bw, y1 - 1, x2, y1 + bh + 1);
    const int listTop = y1 + bh + 2;
    const int listBottom = y2 - listTop < kMinComboListHeight ? listTop + kMinComboListHeight : y2;
    layout.m_rcList = Edges(x1, listTop, x2 - 1, listBottom);
    layout.m_rcWhole = Edges(x1, y1, x2, listBottom);
    return layout;
}
