// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ColorRef.h"
#include "base/PixelGeometry.h"

#include <cstdint>
#include <string>

// What the rules need to know of the bitmap files a skin names; the files
// themselves are read elsewhere, by the image library the viewer uses.

enum class BitmapStatus {
    Loaded,
    Missing, // no such file in the skin folder
    Outside, // the name leads out of the skin folder, which the viewer never reads from
    NotBitmap, // a file, but no Windows bitmap (another image format, text, ...)
    Unreadable, // starts as a Windows bitmap but cannot be read
};

struct BitmapFacts {
    BitmapStatus status = BitmapStatus::Missing;
    PixelSize size;

    bool IsLoaded() const { return status == BitmapStatus::Loaded; }
};

class CSkinBitmaps {
public:
    virtual ~CSkinBitmaps() = default;

    // The bitmap that the file field `field` names, looked up in the skin
    // folder as the viewer looks it up.
    virtual BitmapFacts Facts(const std::string& field) = 0;

    // How many pixels of colour `color` that bitmap has within `area`
    // (the part of it that lies on the bitmap); 0 when it did not load.
    virtual std::uint64_t CountPixelsOfColor(const std::string& field, COLORREF color, const PixelRect& area) = 0;
};
