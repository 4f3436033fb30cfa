// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/save/ImageEncoder.h"

// PDF with one lossless (Flate) image per page, sized so that the page
// reads back at the same pixel size at the viewer's 100 %. Pages are
// written a band of rows at a time; a page with alpha has its colour
// written first and its soft mask after, from a second pass over its rows
// only where the alpha is not opaque throughout.
class CPdfEncoder final : public CImageEncoder {
public:
    bool Encode(int pageCount, const PageProvider& page, QIODevice& out, QString& error) override;
};
