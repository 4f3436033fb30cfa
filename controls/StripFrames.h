#pragma once

#include "controls/ButtonImage.h"
#include "skin/SkinFields.h"

// A button's bitmap is one strip of four frames side by side, in the order
// of ButtonImage. Each frame is a quarter of the strip's width, rounded down
// (the one to three columns left over at the right are never shown), and
// the strip's full height.
inline constexpr int kStripFrames = 4;

// The part of a `stripWidth` x `stripHeight` strip that holds `image`; empty
// (zero width) for a strip narrower than four columns.
PixelRect StripFrame(int stripWidth, int stripHeight, ButtonImage image);
