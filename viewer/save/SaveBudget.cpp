// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/save/SaveBudget.h"

#include <algorithm>

namespace SaveBudget {
namespace {

// ImageMagick 6 at 16 bits a channel keeps 8 bytes a pixel in its cache.
constexpr int64_t kMagickCache = 8;

// Bytes an encoder takes a pixel of the scaled page, on top of it. Measured
// with viewer_bounded_run at 4000 x 4000 (peak resident memory, less the
// start-up) and rounded up to whole copies.
int64_t EncoderBytesPerPixel(SaveFormat format)
{
    switch (format) {
    case SaveFormat::Bmp:
    case SaveFormat::Jpeg:
        return 4; // the page flattened onto white
    case SaveFormat::Png:
        return 4; // the page in the byte order the writer takes
    case SaveFormat::Tiff:
    case SaveFormat::Pdf:
        return 0; // written in bands
    case SaveFormat::Wbmp:
    case SaveFormat::Pgx:
        return 4 + kMagickCache + 4; // straight copy, the cache, the coder's grey copy
    case SaveFormat::Jp2:
    case SaveFormat::Jpc:
        return 4 + kMagickCache + 20; // and libopenjp2's 32-bit planes and codestream
    case SaveFormat::Gif:
    case SaveFormat::Pcx:
    case SaveFormat::Tga:
    case SaveFormat::Ico:
    case SaveFormat::Ras:
    case SaveFormat::Pnm:
        return 4 + kMagickCache;
    }
    return 4 + kMagickCache;
}

// A raster page is decoded once at no more than its own size on either
// side (the output size when shrinking); an engine that decodes the whole
// page before scaling holds that beside it.
int64_t DecodedBytes(const Page& page)
{
    if (page.scalable)
        return 0;
    const PixelSize base { std::min(page.page.width, page.output.width),
        std::min(page.page.height, page.output.height) };
    return base.Area() * 4 + (base == page.page ? 0 : page.page.Area() * 4);
}

int64_t PageBytes(SaveFormat format, const Page& page)
{
    const int64_t output = page.output.Area();
    if (WritesInBands(format)) {
        // A band as drawn, as flattened or converted, as the writer's
        // bytes and planes, and zlib's state.
        constexpr int64_t kBandBytesPerPixel = 4 * 4 + 4;
        return DecodedBytes(page) + int64_t { kBandRows } * page.output.width * kBandBytesPerPixel + (1 << 20);
    }
    const bool drawn = page.scalable || page.output.width > page.page.width || page.output.height > page.page.height;
    return DecodedBytes(page) + (drawn ? output * 4 : 0) + output * EncoderBytesPerPixel(format);
}

} // namespace

bool WritesInBands(SaveFormat format)
{
    return format == SaveFormat::Tiff || format == SaveFormat::Pdf;
}

int64_t PeakBytes(SaveFormat format, std::span<const Page> pages)
{
    int64_t peak = 0;
    int64_t held = 0; // GIF frames wait in ImageMagick's cache for the last
    for (const Page& page : pages) {
        peak = std::max(peak, held + PageBytes(format, page));
        if (format == SaveFormat::Gif)
            held += page.output.Area() * kMagickCache;
    }
    return peak;
}

} // namespace SaveBudget
