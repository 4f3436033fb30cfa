// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"

#include <cstdint>
#include <span>
#include <string>

class CRowDecoder;

namespace RowShrinking {

// The part `clip` of the decoder's page shrunk to `target` (no larger than
// the page on either side), into `output` (clip.width x clip.height pixels,
// top row first), holding no more than one source row at a time. Rows below
// the clip are not decoded. True with `error` empty when all of it was
// decoded; true with `error` saying so ("damaged: shown up to row 386 of
// 480 (why)") when the page's data ends or breaks part way: what was
// decoded is there, the rest is transparent. False, with `error` set, when
// not a row of the page could be decoded.
bool Shrink(CRowDecoder& decoder, PixelSize target, PixelRect clip, std::span<uint32_t> output, std::string& error);

// The words for a page of `height` rows whose first `decoded` stored rows
// could be decoded, for `reason`: which rows show, and why no more.
std::string PartialNote(int decoded, int height, bool bottomUp, const std::string& reason);

// A page stored bottom-up is shrunk upside down, its clip mirrored, and
// turned upright at the end, so its rows are decoded once, in file order:
// the clip (within `target`) as the stored rows see it...
PixelRect StoredClip(PixelSize target, PixelRect clip, bool bottomUp);
// ...and the shrunk rows (`width` pixels each) turned upright.
void TurnUpright(std::span<uint32_t> output, int width, int height);

} // namespace RowShrinking
