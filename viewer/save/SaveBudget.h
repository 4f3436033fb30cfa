// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"
#include "viewer/engines/DecodeLimits.h"
#include "viewer/save/SaveFormat.h"

#include <cstdint>
#include <span>

// How much memory SaveAs takes for a format and output size, so that a
// save that would pass the limits is refused before anything is written,
// rather than exhausting memory or making ImageMagick abort the process
// when its pixel cache is refused.
namespace SaveBudget {

// What a save may take on top of the running program.
constexpr int64_t kMaxBytes = DecodeLimits::kMaxBytes - (int64_t { 128 } << 20);

// Rows that the encoders writing in bands (TIFF, PDF) ask for at a time.
constexpr int kBandRows = 32;

struct Page {
    PixelSize page; // the page's own size
    PixelSize output;
    bool scalable = false; // drawn at any size (a vector page), not decoded and scaled
};

// Whether the format is written a band of rows at a time, so its output
// page is never held whole.
bool WritesInBands(SaveFormat format);

// The peak of writing `pages` in `format`: the decoded page, the page
// scaled to the output size where the encoder takes it whole, the copies
// the encoder makes and what it holds across pages.
int64_t PeakBytes(SaveFormat format, std::span<const Page> pages);

} // namespace SaveBudget
