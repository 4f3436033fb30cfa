// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/PageSource.h"
#include "viewer/engines/TiffFile.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

// TIFF through libtiff. Directories are located once, when the file opens,
// so any page is one seek away; a page is decoded a strip or a tile row at a
// time and shrunk on the fly, so a huge page is never held whole for a small
// view, and rows outside the clip are not decoded at all. A view with rows
// enough is decoded in two halves at once, through two handles on the file.
// Pages stored turned or mirrored (the Orientation tag, 1 to 8) show
// upright.
class CTiffSource final : public CPageSource {
public:
    static std::unique_ptr<CTiffSource> Open(const std::filesystem::path& path, QString& error);

    int PageCount() const override { return static_cast<int>(m_pages.size()); }
    QSize PageSize(int index) const override;
    // The profile of the RGB it renders: a CMYK page's profile describes
    // inks, not what libtiff makes of them.
    QByteArray Profile(int index) const override
    {
        const Page& page = m_pages[static_cast<size_t>(index)];
        return page.separated ? QByteArray() : page.profile;
    }
    // Whether a page is CMYK with a profile that says what its inks make:
    // libvips can show it by that profile.
    bool HasProfiledCmykPage() const
    {
        return std::any_of(
            m_pages.begin(), m_pages.end(), [](const Page& page) { return page.separated && !page.profile.isEmpty(); });
    }
    QImage Render(int index, QSize size, QRect clip, QString& error) override;

private:
    struct Page {
        toff_t offset = 0;
        QSize stored;
        // Its Orientation tag (Orientation.h): how the stored page turns
        // upright.
        int orientation = 1;
        // Its ICC profile; empty when it has none.
        QByteArray profile;
        // Inks (CMYK), which libtiff turns into RGB by rule of thumb.
        bool separated = false;
    };

    struct PartOutcome;

    CTiffSource(std::filesystem::path path, std::unique_ptr<CTiffFile> file, std::vector<Page> pages);
    QImage RenderStored(int index, QSize size, QRect clip, QString& error);
    // Page `index` (the current directory) shrunk to `size`, the part
    // `clip` of it.
    QImage Shrink(int index, QSize size, QRect clip, QString& error);
    // The rows of `part` (of the page shrunk to `size`) into `output`, read
    // through `file` a band at a time into `raster`.
    static PartOutcome ShrinkPart(
        CTiffFile& file, std::vector<uint32_t>& raster, QSize size, QRect part, std::span<uint32_t> output);
    // `image` and `error` as one part's outcome leaves them.
    static QImage Outcome(const PartOutcome& outcome, const QImage& image, int height, QString& error);
    // A second handle on the file, at page `index`; null where it cannot be.
    CTiffFile* SecondReader(int index);

    std::filesystem::path m_path;
    std::unique_ptr<CTiffFile> m_file;
    std::vector<Page> m_pages;
    // One band of decoded source pixels, kept between pages so that paging
    // does not allocate (and fault in) it every time.
    std::vector<uint32_t> m_raster;
    // The same for the lower half of a page decoded in two halves at once.
    std::unique_ptr<CTiffFile> m_secondFile;
    std::vector<uint32_t> m_secondRaster;
};
