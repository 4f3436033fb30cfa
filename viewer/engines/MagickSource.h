#pragma once

#include "viewer/engines/ImageFormat.h"
#include "viewer/engines/PageSource.h"

#include <filesystem>
#include <memory>
#include <vector>

// The formats that only ImageMagick reads here: Photoshop (its composite),
// PCX, WMF, WBMP, TGA, PGX, Sun raster and icons (each image of an icon
// file a page). TGA and Sun raster pages are shrunk while read
// (CMagickStreamPage) and metafiles drawn for each view (CMagickMetafile);
// the others are decoded whole when the file opens, after their declared
// size was checked to fit in memory.
class CMagickSource final : public CPageSource {
public:
    static std::unique_ptr<CPageSource> Open(const std::filesystem::path& path, ImageFormat format, QString& error);

    int PageCount() const override { return static_cast<int>(m_pages.size()); }
    QSize PageSize(int index) const override { return m_pages[static_cast<size_t>(index)].image.size(); }
    QImage Render(int index, QSize size, QRect clip, QString& error) override;
    QByteArray Profile(int index) const override { return m_pages[static_cast<size_t>(index)].profile; }

private:
    struct Page {
        QImage image;
        QByteArray profile; // an embedded ICC profile (a Photoshop file's)
    };

    explicit CMagickSource(std::vector<Page> pages);

    std::vector<Page> m_pages;
};
