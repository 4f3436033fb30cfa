// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/save/ImageEncoder.h"

#include <cstdint>

// Multi-page TIFF through libtiff: 8-bit RGB, or RGBA where a page has
// transparency, compressed losslessly with Deflate, written a band of rows
// at a time.
// A page too large for a classic TIFF's 4 GiB of offsets, should it not
// compress, makes the file a BigTIFF; documents of ordinary pages stay
// classic TIFF, which more readers take, even where all their pages
// together could pass 4 GiB (libtiff then refuses the write, and the save
// fails with its reason).
class CTiffEncoder final : public CImageEncoder {
public:
    explicit CTiffEncoder(int64_t largestPagePixels)
        : m_largestPagePixels(largestPagePixels)
    {
    }
    bool Encode(int pageCount, const PageProvider& page, QIODevice& out, QString& error) override;

    static bool NeedsBigTiff(int64_t largestPagePixels);

private:
    int64_t m_largestPagePixels;
};
