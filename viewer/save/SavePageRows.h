// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/save/ImageEncoder.h"

class CPageSource;

// A document's page at a save's output size, in the 8-bit form every
// encoder takes. Vector pages are drawn a band at a time at the output
// size; raster pages are decoded once at no more than their own size on
// either side and each band enlarged from that, so enlarging a small page
// to a huge output never holds the output whole unless the encoder asks
// for it whole.
class CSavePageRows final : public CPageRows {
public:
    enum class Background { Keep, White };

    // Nothing, with `error` set, when the page cannot be decoded.
    static std::unique_ptr<CSavePageRows> Create(
        CPageSource& source, int index, QSize output, Background background, QString& error);

    QSize Size() const override { return m_output; }
    bool HasAlpha() const override { return m_alpha; }
    QImage Rows(int top, int count, QString& error) override;

private:
    CSavePageRows(CPageSource& source, int index, QSize output, Background background, QImage decoded, bool alpha);
    QImage Drawn(int top, int count, QString& error) const;

    CPageSource& m_source;
    int m_index;
    QSize m_output;
    Background m_background;
    QImage m_decoded; // a raster page as decoded; null for vector pages
    bool m_alpha;
};
