#pragma once

#include "viewer/PixelGeometry.h"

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

// Memory a decode of `pixels` pixels of `components` components takes:
// the decoder's tile and image planes (32 bits a sample each) and our
// 32-bit image.
int64_t DecodeBytes(int64_t pixels, int components);

} // namespace Jpeg2000Plan
