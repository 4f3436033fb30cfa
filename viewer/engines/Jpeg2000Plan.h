// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"

#include <cstdint>

// What to decode of a JPEG 2000 image for one view: the codestream holds
// the image at halving resolutions, so a view smaller than the page is
// decoded at the smallest level that is still at least its size, and only
// the part of the page the view shows.
namespace Jpeg2000Plan {

// Levels to drop (each halves both sides, rounding up) so that the image
// stays at least `view` on both sides; never more than `maxReduce`.
int ReduceFor(PixelSize page, PixelSize view, int maxReduce);

// `page` with `reduce` levels dropped, as the codestream rounds it.
PixelSize Reduced(PixelSize page, int reduce);

// The page's pixels that `clip` of the page scaled to `view` covers,
// rounded outwards and within the page.
PixelRect SourceArea(PixelSize page, PixelSize view, PixelRect clip);

// What a codestream's main header declares.
struct Codestream {
    PixelSize page; // on the reference grid, at full resolution
    PixelSize tile; // the largest tile
    int64_t tiles = 0;
    int components = 0;
    int precision = 0; // bits of the deepest component
    int maxReduce = 0; // levels below full that every component has
    int codeBlockArea = 0; // pixels of the smallest code-block
};

// Memory a decode of `decoded` pixels takes: libopenjp2's bookkeeping,
// which it keeps for every tile and, within the tile being decoded, for
// every code-block of every level whatever the level asked for, then its
// tile and image planes (32 bits a sample each) and our 32-bit image.
int64_t DecodeBytes(const Codestream& codestream, PixelSize decoded);

} // namespace Jpeg2000Plan
