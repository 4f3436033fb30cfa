// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

// When the frames of an animated picture show: each frame's delay and how
// often the frames play through. The frames are the document's pages.
struct AnimationTiming {
    // Browsers show a frame that asks for less than this for 100 ms, so
    // files made for them count on it.
    static constexpr int kShortestDelayMs = 20;
    static constexpr int kDelayForShortMs = 100;

    std::vector<int> frameDelaysMs; // as the file gives them, one a frame
    int plays = 1; // 0: for ever

    bool IsAnimated() const { return frameDelaysMs.size() > 1; }
    // How long frame `index` shows.
    int DelayMs(std::size_t index) const
    {
        const int delay = index < frameDelaysMs.size() ? frameDelaysMs[index] : 0;
        return delay < kShortestDelayMs ? kDelayForShortMs : delay;
    }
};
