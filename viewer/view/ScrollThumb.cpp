// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/view/ScrollThumb.h"

#include <algorithm>
#include <cmath>

namespace ScrollThumb {

// A zero or negative view never gets a bar, whatever the content length.
bool IsNeeded(int content, int view)
{
    return content > view && view > 0;
}

Thumb ThumbOf(int track, int content, int view, int scroll, int minLength)
{
    // With no bar, or no room for one, the thumb spans the whole track, and a negative track is
    // clamped to 0.
    if (!IsNeeded(content, view) || track <= 0)
        return { 0, std::max(track, 0) };
    const int shortest = std::clamp(minLength, 0, track);
    // With track 200, view 400 and content 1600, the length is 50 and the travel 150. A scroll of
    // 600 out of a range of 1200 then gives a start of 75.
    const int length
        = std::clamp(static_cast<int>(std::lround(static_cast<double>(track) * view / content)), shortest, track);
    const int range = content - view;
    const int travel = track - length;
    const double share = static_cast<double>(std::clamp(scroll, 0, range)) / range;
    return { static_cast<int>(std::lround(share * travel)), length };
}

int ScrollForThumb(int thumbStart, int track, int content, int view, int minLength)
{
    if (!IsNeeded(content, view))
        return 0;
    // The thumb's length does not depend on the scroll, so 0 is passed just to obtain it.
    const int travel = track - ThumbOf(track, content, view, 0, minLength).length;
    if (travel <= 0)
        return 0;
    const double share = static_cast<double>(std::clamp(thumbStart, 0, travel)) / travel;
    return static_cast<int>(std::lround(share * (content - view)));
}

} // namespace ScrollThumb
