// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"

#include <optional>

// How the view paints from the rendered piece of a page: which part of the
// view the page covers and which part of the piece fills it. Enlarged pages
// are rendered at their own size and stretched while painting, so the part
// of the piece may start and end within its pixels.
namespace PieceMapping {

struct FractionalRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const FractionalRect&, const FractionalRect&) = default;
};

struct Drawing {
    PixelRect target; // in the view
    FractionalRect source; // in the piece
};

// The page lies at `pageInView` in a view of `view`; `piece` is the part
// held of the page rendered at `rendered`, in the rendered page's
// coordinates. Nothing when no part of the page is in view.
std::optional<Drawing> Map(const PixelRect& pageInView, PixelSize view, PixelSize rendered, const PixelRect& piece);

} // namespace PieceMapping
