#pragma once

#include "viewer/DecodeLimits.h"
#include "viewer/PixelGeometry.h"
#include "viewer/SaveFormat.h"

#include <cstdint>
#include <span>

// How much memory SaveAs takes for a format and output size, so that a
// save that would pass the limits is refused before anything is written,
// rather than exhausting memory or making ImageMagick abort the process
// when its pixel cache is refused.
namespace SaveBudget {

// What a save may take on top of the running program.
constexpr int64_t kMaxBytes = DecodeLimits::kMaxBytes - (int64_t{128} << 20);

struct Page {
    PixelSize decoded;  // the page as its engine decodes it before scaling
    PixelSize output;
};

// The peak of writing `pages` in `format`: the decoded and the scaled page,
// the copies the encoder makes, and what it holds across pages.
int64_t PeakBytes(SaveFormat format, std::span<const Page> pages);

} // namespace SaveBudget
