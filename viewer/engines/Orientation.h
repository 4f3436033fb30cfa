// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"

#include <cstddef>
#include <cstdint>
#include <span>

// The eight orientations of EXIF and of TIFF's Orientation tag: how a
// picture is stored relative to how it is to be shown. 1 is upright; 2 to 4
// mirror it or turn it half round; 5 to 8 turn it a quarter (and may mirror
// it), so that its sides swap. Engines decode the stored picture for the
// part of it that shows and turn only that part.
namespace Orientations {

constexpr int kUpright = 1;

// A tag's value as an orientation; a value outside 1 to 8 shows as stored.
int FromTag(uint32_t value);
// The orientation that an EXIF block says (a TIFF structure, "II*\0" or
// "MM\0*", whose first directory may hold the Orientation tag); upright
// when it says none, or is damaged.
int FromExif(std::span<const uint8_t> exif);

bool SwapsSides(int orientation);
// The size the picture is stored at when it shows at `shown`.
PixelSize StoredSize(int orientation, PixelSize shown);
// The part of the stored picture that shows as `shownPart` of a picture
// shown at `shownSize`.
PixelRect StoredRect(int orientation, PixelSize shownSize, PixelRect shownPart);
// Writes a part of the stored picture, `storedSize` pixels in rows of
// `storedStride`, as it shows (sides swapped for 5 to 8), in rows of
// `shownStride`.
void Turn(int orientation, const uint32_t* stored, PixelSize storedSize, size_t storedStride, uint32_t* shown,
    size_t shownStride);

} // namespace Orientations
