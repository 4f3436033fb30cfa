// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/PageSource.h"
#include "viewer/engines/RowDecoder.h"
#include "viewer/engines/ShrinkablePage.h"

#include <memory>

// A one-page image read by one of our row decoders (PNG, BMP, Netpbm, a
// huge GIF) or streamed through ImageMagick: every view of it, fitted or at 100 %, is decoded row by row
// and shrunk or clipped on the way, so the page is never held whole. A page
// stored turned (a PNG's EXIF orientation) shows upright.
class CRowSource final : public CPageSource {
public:
    explicit CRowSource(std::unique_ptr<CRowDecoder> decoder);
    explicit CRowSource(std::unique_ptr<CShrinkablePage> page);

    int PageCount() const override { return 1; }
    QSize PageSize(int) const override;
    QImage Render(int index, QSize size, QRect clip, QString& error) override;
    QImage RenderCoarse(int index, QSize size, QString& error) override;
    QByteArray Profile(int) const override;

private:
    // The stored `page` (ours or its rough version), before it is turned
    // upright.
    static QImage RenderStored(CShrinkablePage& page, QSize size, QRect clip, QString& error);

    std::unique_ptr<CShrinkablePage> m_page;
};
