// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/ButtonImage.h"
#include "skin/description/SkinFields.h"

#include <vector>

// A button's bitmap is one strip of four frames side by side, in the order
// of ButtonImage. Each frame is a quarter of the strip's width, rounded down
// (the one to three columns left over at the right are never shown), and
// the strip's full height.
inline constexpr int kStripFrames = 4;

// The part of a `stripWidth` x `stripHeight` strip that holds `image`; empty
// (zero width) for a strip narrower than four columns.
PixelRect StripFrame(int stripWidth, int stripHeight, ButtonImage image);

// A frame `size` pixels across stretched (or shrunk) over `length` pixels
// without smoothing, as the button shows it: pixel d of the stretch shows
// frame pixel d * size / length, rounded down. The frame pixels (counted
// from 0) that stretch pixels `first` to `first + count - 1` show; pixels
// outside the stretch, and all of an empty frame or stretch, show nothing
// and are left out. Only the pixels asked for are worked out, so a huge
// stretch of which a little is seen costs only that little.
std::vector<int> StretchedPixels(int size, int length, int first, int count);
