#include "viewer/SaveBudget.h"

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
        return 4;  // the page flattened onto white
    case SaveFormat::Png:
    case SaveFormat::Tiff:
        return 4;  // the page in the byte order the writer takes
    case SaveFormat::Pdf:
        return 4 + 4 + 4;  // RGBA copy, colour and alpha planes, their compressed streams
    case SaveFormat::Wbmp:
    case SaveFormat::Pgx:
        return 4 + kMagickCache + 4;  // straight copy, the cache, the coder's grey copy
    case SaveFormat::Jp2:
    case SaveFormat::Jpc:
        return 4 + kMagickCache + 20;  // and libopenjp2's 32-bit planes and codestream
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

int64_t RenderBytes(const Page& page)
{
    const int64_t scaled = page.output.Area() * 4;
    return page.decoded == page.output ? scaled : scaled + page.decoded.Area() * 4;
}

} // namespace

int64_t PeakBytes(SaveFormat format, std::span<const Page> pages)
{
    int64_t peak = 0;
    int64_t held = 0;  // GIF frames wait in ImageMagick's cache for the last
    for (const Page& page : pages) {
        peak = std::max(peak, held + RenderBytes(page) + page.output.Area() * EncoderBytesPerPixel(format));
        if (format == SaveFormat::Gif)
            held += page.output.Area() * kMagickCache;
    }
    return peak;
}

} // namespace SaveBudget
