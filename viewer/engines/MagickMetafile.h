// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/PageSource.h"

#include <QFile>
#include <memory>
#include <span>

// A Windows metafile, drawn by ImageMagick on every view at the density
// that view needs: a fitted view draws no more pixels than it shows, and
// no view draws more than the bound for ImageMagick's reads (a poster
// viewed at 100 % is drawn at that bound and enlarged).
class CMagickMetafile final : public CPageSource {
public:
    // `size` is the page at `resolution` dots an inch (ImageMagick's
    // default when 0); `bytes` lie in `file`'s mapping, which it keeps.
    CMagickMetafile(std::unique_ptr<QFile> file, std::span<const uchar> bytes, QSize size, double resolution);

    int PageCount() const override { return 1; }
    QSize PageSize(int) const override { return m_size; }
    QImage Render(int index, QSize size, QRect clip, QString& error) override;
    bool IsScalable() const override { return true; }

private:
    std::unique_ptr<QFile> m_file;
    std::span<const uchar> m_bytes;
    QSize m_size;
    double m_resolution;
};
