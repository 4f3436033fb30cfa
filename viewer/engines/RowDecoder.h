// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A page decoded one row at a time, in the order the file stores its rows,
// so that a page is shown shrunk without ever being held whole. Rows come
// out as 32-bit pixels 0xAARRGGBB with premultiplied alpha.
class CRowDecoder {
public:
    virtual ~CRowDecoder() = default;

    virtual PixelSize Size() const = 0;
    // How the stored page is turned or mirrored (an EXIF orientation, see
    // Orientation.h).
    virtual int Orientation() const { return 1; }
    // The ICC profile that describes its colours; empty for sRGB (or none).
    virtual std::vector<uint8_t> Profile() const { return {}; }
    // Whether the file stores the bottom row first.
    virtual bool IsBottomUp() const { return false; }
    // Starts (again) at the first stored row; false, with `error` set to
    // what is wrong with the file, when that cannot be done.
    virtual bool Start(std::string& error) = 0;
    // Decodes the next stored row into `pixels` (Size().width of them);
    // false, with `error` set to what is wrong with the file, on failure.
    virtual bool ReadRow(uint32_t* pixels, std::string& error) = 0;
    // Passes over the next `count` stored rows; formats whose rows lie at
    // known offsets seek, the others decode them into `scratch` (a row).
    // A decoder of a rough version of the page that costs a fraction of
    // decoding it: the first pass of an interlaced PNG, every eighth pixel
    // of every eighth row. Null where the format stores no such thing.
    virtual std::unique_ptr<CRowDecoder> CoarseDecoder() const { return nullptr; }
    virtual bool SkipRows(int count, uint32_t* scratch, std::string& error)
    {
        for (int row = 0; row < count; ++row) {
            if (!ReadRow(scratch, error))
                return false;
        }
        return true;
    }
};
