// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/AnimationTiming.h"

#include <filesystem>

// The timing of a GIF's frames, read from its blocks without decoding a
// pixel: each picture's delay from the graphic control block before it,
// and the plays from the NETSCAPE2.0 block, whose count repeats the frames
// after their first play (0: for ever); without that block the frames play
// once. A file that breaks off keeps the frames read before. At most
// `maxFrames` frames are counted.
AnimationTiming ReadGifTiming(const std::filesystem::path& path, std::size_t maxFrames);
