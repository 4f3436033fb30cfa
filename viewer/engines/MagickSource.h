// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/ImageFormat.h"
#include "viewer/engines/PageSource.h"

#include <QFile>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

struct MagickCoder;

// The formats that only ImageMagick reads here: Photoshop (its composite),
// PCX, WMF, WBMP, TGA, PGX, Sun raster and icons (each image of an icon
// file a page). TGA and Sun raster pages are shrunk while read
// (CMagickStreamPage) and metafiles drawn for each view (CMagickMetafile).
// The others are opened by their declared sizes, checked to fit in memory,
// and decoded whole at their first render.
class CMagickSource final : public CPageSource {
public:
    static std::unique_ptr<CPageSource> Open(const std::filesystem::path& path, ImageFormat format, QString& error);
    ~CMagickSource() override;

    int PageCount() const override { return static_cast<int>(m_sizes.size()); }
    QSize PageSize(int index) const override { return m_sizes[static_cast<size_t>(index)]; }
    QImage Render(int index, QSize size, QRect clip, QString& error) override;
    // Known once the pages are decoded, as they are by the render before.
    QByteArray Profile(int index) const override;

private:
    struct Page {
        QImage image;
        QByteArray profile; // an embedded ICC profile (a Photoshop file's)
    };

    CMagickSource(std::unique_ptr<QFile> file, std::span<const uchar> bytes, const MagickCoder& coder, bool everyImage,
        std::vector<QSize> sizes);
    bool Decode(QString& error);

    std::unique_ptr<QFile> m_file; // mapped: m_bytes
    std::span<const uchar> m_bytes;
    const MagickCoder& m_coder;
    bool m_bEveryImage;
    std::vector<QSize> m_sizes; // as the file declares them
    std::vector<Page> m_pages; // once decoded
};
