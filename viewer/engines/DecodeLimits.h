// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/SizeRefusal.h"

#include <cstdint>
#include <string>
#include <utility>

// Bounds on what one decode may claim, so that a decompression bomb or a
// header that lies about its size fails cleanly instead of exhausting memory.
// A 20000 x 15000 photo still opens: it is shown from a reduced decode.
namespace DecodeLimits {

constexpr int64_t kMaxBytes = int64_t { 1 } << 30; // any one allocation of pixels
constexpr int64_t kMaxPagePixels = kMaxBytes / 4; // a whole page as 32-bit pixels
constexpr int kMaxSide = 1 << 17; // longer sides are lies
constexpr int64_t kMaxFileBytes = int64_t { 1 } << 30; // files read whole into memory

// Pages decoded a strip at a time hold little memory, but their decoding
// time still grows with their area: past this it is no longer a moment.
constexpr int64_t kMaxStreamedPixels = int64_t { 1 } << 31;

// Pages decoded whole (a GIF canvas in Qt's reader): the decode, the frame
// kept for scrolling and a scaled copy of it stay well under the 1 GiB that
// one open may take.
constexpr int64_t kMaxWholeDecodePixels = int64_t { 1 } << 26;

// What ImageMagick's read of one page may hold, with our copy of it: the
// coder's buffers, its pixel cache and the file's bytes stay well under the
// 1 GiB that one open may take.
constexpr int64_t kMaxMagickBytes = int64_t { 640 } << 20;
// ImageMagick refuses images larger than its area resource, which is this,
// even where its coder hands over one row at a time.
constexpr int64_t kMaxMagickPixels = kMaxBytes / 8;

inline bool FitsStreamedPage(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxStreamedPixels;
}

inline bool FitsPage(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPagePixels;
}

// What is wrong with a page of `width` x `height` pixels that does not fit
// a streamed page (or the given number of pixels): a side of 0 or beyond
// belief, or too many pixels.
inline std::string SizeError(int64_t width, int64_t height, int64_t maxPixels = kMaxStreamedPixels)
{
    for (const auto& [name, value] : { std::pair { "width", width }, std::pair { "height", height } }) {
        if (value <= 0)
            return std::string("the image declares a ") + name + " of " + std::to_string(value);
        if (value > kMaxSide)
            return std::string("the image declares a ") + name + " of " + std::to_string(value)
                + " pixels, more than any real image has";
    }
    SizeRefusal::Mark();
    return "the image is too large to show (" + std::to_string(width) + " x " + std::to_string(height)
        + " pixels; at most " + std::to_string(maxPixels >> 20) + " megapixels)";
}

} // namespace DecodeLimits
