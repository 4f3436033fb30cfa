// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// A one-page image that is produced shrunk and clipped while it is decoded,
// so a view of any size holds no more than the part it shows.
class CShrinkablePage {
public:
    virtual ~CShrinkablePage() = default;

    // The size as stored; Orientation() says how it is to be shown.
    virtual PixelSize Size() const = 0;
    // How the stored page is turned or mirrored (Orientation.h).
    virtual int Orientation() const { return 1; }
    // The ICC profile that describes its colours; empty for sRGB (or none).
    virtual std::vector<uint8_t> Profile() const { return {}; }
    // The part `clip` of the page shrunk to `target` (no larger than the
    // page on either side), into `output` (clip.width x clip.height pixels,
    // 0xAARRGGBB premultiplied, top row first); false, with `error` set to
    // what is wrong with the file, when decoding fails. Where the data ends
    // part way, true with `error` saying which rows show (see
    // RowShrinking::Shrink).
    virtual bool Shrink(PixelSize target, PixelRect clip, std::span<uint32_t> output, std::string& error) = 0;
    // A rough version of the page, smaller, that costs a fraction of it to
    // decode (see CRowDecoder::CoarseDecoder); null where there is none.
    virtual std::unique_ptr<CShrinkablePage> Coarse() const { return nullptr; }
};
