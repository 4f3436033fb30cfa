// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/StripFrames.h"

#include <algorithm>
#include <cstdint>

PixelRect StripFrame(int stripWidth, int stripHeight, ButtonImage image)
{
    // A strip 103 wide gives frames 25 wide, and image 2 starts at column 50.
    const int width = stripWidth > 0 ? stripWidth / kStripFrames : 0;
    const int height = stripHeight > 0 ? stripHeight : 0;
    return { static_cast<int>(image) * width, 0, width, height };
}

std::vector<int> StretchedPixels(int size, int length, int first, int count)
{
    std::vector<int> pixels;
    if (size <= 0 || length <= 0 || count <= 0)
        return pixels;
    const int from = std::max(first, 0);
    // The sum is taken in 64 bits so first plus count cannot overflow.
    const int to = static_cast<int>(std::min<std::int64_t>(std::int64_t { first } + count, length));
    for (int d = from; d < to; ++d)
        pixels.push_back(static_cast<int>(std::int64_t { d } * size / length));
    return pixels;
}
