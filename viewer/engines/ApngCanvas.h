// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"
#include "viewer/engines/ApngStructure.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

// The frames of an animated PNG put together as they show: each drawn over
// what the frames before it left on the canvas. Frames are asked for in any
// order; the canvas as it stands before a frame is kept now and then, so a
// step back or a jump starts from the nearest kept one rather than from
// the first frame, within a bound on the memory kept.
class CApngCanvas {
public:
    // Decodes frame `index` into `pixels`: its rectangle's pixels, row
    // after row, premultiplied 0xAARRGGBB. False, with `error` set, when it
    // cannot be decoded.
    using FrameDecoder = std::function<bool(std::size_t index, std::vector<uint32_t>& pixels, std::string& error)>;

    static constexpr std::size_t kKeptBytes = std::size_t { 64 } << 20;

    CApngCanvas(
        PixelSize size, std::vector<ApngPlacement> placements, FrameDecoder decode, std::size_t keptBytes = kKeptBytes);

    // Frame `index` as it shows, into `shown` (the whole canvas, row after
    // row). False, with `error` saying so, when the render was cancelled;
    // true with `error` set when a frame could not be decoded: the canvas
    // shows without it.
    bool Compose(std::size_t index, std::span<uint32_t> shown, std::string& error);

private:
    // The canvas as it stands before frame `index` is drawn.
    struct Before {
        std::size_t index = 0;
        std::vector<uint32_t> pixels;
    };

    // Moves `m_before` on past its frame: the frame drawn, then disposed of.
    void Advance(std::string& error);
    // Draws frame `index` over `canvas`; a frame that cannot be decoded is
    // left out, with `error` set when it is the first such.
    void Draw(std::size_t index, std::span<uint32_t> canvas, std::string& error);

    PixelSize m_size;
    std::vector<ApngPlacement> m_placements;
    FrameDecoder m_decode;
    std::size_t m_keepEvery; // frames between kept canvases
    std::map<std::size_t, std::vector<uint32_t>> m_kept; // by the frame they stand before
    Before m_before;
    // The last frame decoded, drawn both for showing and for moving on.
    std::size_t m_decodedIndex = SIZE_MAX;
    std::vector<uint32_t> m_decoded;
    std::string m_decodeError;
};
