// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/ImageFormat.h"
#include "viewer/engines/PageSource.h"

#include <QByteArray>
#include <filesystem>
#include <memory>
#include <vector>

// WebP (the frames of an animation as pages), HEIF, AVIF (the images of a
// collection as pages), JPEG XL, SVG and CMYK JPEGs and TIFFs through
// libvips, which shrinks where the format lets its decoder do it (WebP,
// SVG, JPEG) and keeps the rest streamed. Every page shows upright (EXIF orientation, HEIF's rotation
// and mirror) and in sRGB (an embedded ICC profile is applied). SVG pages
// are drawn for the size asked, however large: they stay sharp at every
// zoom. Raster pages are decoded whole at most once per size and kept for
// scrolling, so they are limited to DecodeLimits::kMaxWholeDecodePixels,
// and to fewer where the codec needs more memory a pixel.
class CVipsSource final : public CPageSource {
public:
    // Nothing, with `error` set, when the file is no readable image of
    // `format`.
    static std::unique_ptr<CVipsSource> Open(const std::filesystem::path& path, ImageFormat format, QString& error);

    int PageCount() const override { return static_cast<int>(m_pages.size()); }
    QSize PageSize(int index) const override { return m_pages[static_cast<size_t>(index)].size; }
    QImage Render(int index, QSize size, QRect clip, QString& error) override;
    bool IsScalable() const override { return m_bVector; }
    QByteArray Profile(int index) const override { return m_pages[static_cast<size_t>(index)].native; }
    // An animated WebP's frames' delays and plays.
    AnimationTiming Timing() const override { return m_timing; }

private:
    struct Page {
        QSize size; // upright
        bool profiled = false; // an embedded ICC profile says what its colours are
        bool cmyk = false; // for print: brought to sRGB by its profile, or a standard one
        QByteArray native; // the profile of the colours it is drawn in, when not sRGB
    };

    CVipsSource(std::filesystem::path path, ImageFormat format, std::vector<Page> pages);
    // Page `index` at `size`, upright and in sRGB; `clip` only, or all of
    // it for a null clip.
    QImage Draw(int index, QSize size, QRect clip, QString& error) const;

    std::filesystem::path m_path;
    ImageFormat m_format;
    bool m_bVector;
    std::vector<Page> m_pages;
    AnimationTiming m_timing;
    // The last raster page decoded at some size, so that scrolling a view
    // does not decode it again.
    int m_cachedIndex = -1;
    QSize m_cachedSize;
    QImage m_cachedPage;
};
