// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/view/PieceMapping.h"

namespace PieceMapping {

std::optional<Drawing> Map(const PixelRect& pageInView, PixelSize view, PixelSize rendered, const PixelRect& piece)
{
    const PixelRect target = pageInView.Intersected({ 0, 0, view.width, view.height });
    if (target.IsEmpty() || pageInView.IsEmpty())
        return std::nullopt;
    // The target mapped into the rendered page, then into the piece.
    const double sx = static_cast<double>(rendered.width) / pageInView.width;
    const double sy = static_cast<double>(rendered.height) / pageInView.height;
    return Drawing { target,
        { (target.x - pageInView.x) * sx - piece.x, (target.y - pageInView.y) * sy - piece.y, target.width * sx,
            target.height * sy } };
}

} // namespace PieceMapping
