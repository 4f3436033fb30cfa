// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"
#include "viewer/engines/AnimationTiming.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CInputFile;

// Where a frame of an animated PNG goes on the canvas and what becomes of
// it: how it is drawn over what is there, and what is left of it before
// the next frame is drawn.
struct ApngPlacement {
    enum class Dispose : uint8_t { Keep, Clear, Restore };
    enum class Blend : uint8_t { Replace, Over };

    PixelRect rect;
    Dispose dispose = Dispose::Keep; // Clear: to transparent; Restore: to the canvas before it
    Blend blend = Blend::Replace;
};

// One frame of an animated PNG: its place, how long it shows, and the
// chunks (IDAT, or fdAT, whose data starts with a sequence number) that
// hold its compressed pixels.
struct ApngFrame {
    struct DataChunk {
        int64_t typeOffset; // where the chunk's type begins, which its CRC covers
        uint32_t length; // of its data
        bool isFrameData; // fdAT rather than IDAT
    };

    ApngPlacement placement;
    int delayMs = 0;
    std::vector<DataChunk> data;
};

// The animation a PNG file holds beside its still picture (the APNG
// extension: an acTL chunk before the pixels, an fcTL chunk before each
// frame). Decoders that know nothing of it show the still picture, which
// may or may not be the animation's first frame.
struct ApngAnimation {
    PixelSize canvas;
    int plays = 0; // 0: for ever
    std::vector<ApngFrame> frames;
    std::vector<uint8_t> header; // the IHDR chunk's data
    std::vector<uint8_t> colourChunks; // PLTE and tRNS, whole, as the file stores them

    AnimationTiming Timing() const;
    std::vector<ApngPlacement> Placements() const;
};

namespace ApngFiles {

// The frames a file that says it holds more than this holds cannot be paged
// with 16-bit page numbers anyway.
constexpr std::size_t kMaxFrames = 32767;

// The animation of the PNG `file`; nothing when it has none, or when not
// one frame of it can be placed. A file that breaks off, or a frame that
// does not fit the canvas, ends the animation with the frames before it.
std::optional<ApngAnimation> ReadAnimation(CInputFile& file);

// Frame `index` of `animation` as a PNG file of its own: the file's header
// at the frame's size, its colour chunks and the frame's pixel data, for
// any PNG decoder to decode. False, with `error` set, when the frame's data
// cannot be read or fails its checksum.
bool FramePng(
    CInputFile& file, const ApngAnimation& animation, std::size_t index, std::vector<uint8_t>& png, std::string& error);

} // namespace ApngFiles
