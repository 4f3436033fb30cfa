// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/MagickCoder.h"
#include "viewer/engines/ShrinkablePage.h"

#include <QFile>
#include <memory>
#include <span>

// A page of a format whose ImageMagick coder passes on each row as it
// decodes it (TGA, Sun raster): every view decodes the file
// again and shrinks the rows as they come, so neither ImageMagick's pixel
// cache nor the page is ever held whole.
class CMagickStreamPage final : public CShrinkablePage {
public:
    // The order in which the file stores its rows.
    enum class RowOrder { TopDown, BottomUp };

    // `bytes` lie in `file`'s mapping; the page keeps both.
    CMagickStreamPage(std::unique_ptr<QFile> file, std::span<const uchar> bytes, const MagickCoder& coder,
        PixelSize size, RowOrder order);

    PixelSize Size() const override { return m_size; }
    bool Shrink(PixelSize target, PixelRect clip, std::span<uint32_t> output, std::string& error) override;

private:
    std::unique_ptr<QFile> m_file;
    std::span<const uchar> m_bytes;
    const MagickCoder& m_coder;
    PixelSize m_size;
    bool m_bottomUp;
};
