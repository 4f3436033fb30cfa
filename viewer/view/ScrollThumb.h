// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The thumb of a scroll bar on either axis: a track of some length with a
// thumb whose length shows the visible share of the content and whose start
// shows the scroll position. The image view's bars paint and drag through
// these functions.
namespace ScrollThumb {

struct Thumb {
    int start = 0;
    int length = 0;
    friend bool operator==(const Thumb&, const Thumb&) = default;
};

// Shortest thumb by default, so a very long page still has something to grab.
constexpr int kMinThumbLength = 24;

// Whether the axis needs a bar: the content is longer than the view.
bool IsNeeded(int content, int view);

// The thumb on a track of `track` pixels for content `content` long seen
// through `view` of it, scrolled by `scroll`. The thumb is at least
// `minLength` long, unless the track itself is shorter.
Thumb ThumbOf(int track, int content, int view, int scroll, int minLength = kMinThumbLength);

// The scroll offset that puts the thumb's start at `thumbStart`.
int ScrollForThumb(int thumbStart, int track, int content, int view, int minLength = kMinThumbLength);

} // namespace ScrollThumb
