// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/MagickMetafile.h"

#include "viewer/engines/ImageFormat.h"
#include "viewer/engines/MagickCoder.h"
#include "viewer/engines/MagickPixels.h"
#include "viewer/engines/MagickRuntime.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

// Keeps `file` open for as long as the page lives, since `bytes` point into its mapping; a
// resolution of 0 or below is taken as 72 dots an inch.
CMagickMetafile::CMagickMetafile(
    std::unique_ptr<QFile> file, std::span<const uchar> bytes, QSize size, double resolution)
    : m_file(std::move(file))
    , m_bytes(bytes)
    , m_size(size)
    , m_resolution(resolution > 0 ? resolution : 72.0)
{
}

// The index is not used, since a metafile has one page; ImageMagick draws the whole page again at
// each call, and only the clip is kept.
QImage CMagickMetafile::Render(int, QSize size, QRect clip, QString& error)
{
    const MagickCoder& coder = *MagickCoders::Of(ImageFormat::Wmf);
    // Drawn so that the raster covers `size`, or as much of it as the bound
    // allows; the raster is then painted at `size` exactly.
    const double scale = std::max(
        static_cast<double>(size.width()) / m_size.width(), static_cast<double>(size.height()) / m_size.height());
    // For example, a 1000 x 800 page asked at 2000 x 1600 gives a scale of 2 and an area of
    // 3,200,000 pixels; with a bound of 2,000,000 the scale falls to 2 x sqrt(0.625), about 1.58.
    const double area = static_cast<double>(m_size.width()) * m_size.height() * scale * scale;
    const double bound = static_cast<double>(MagickCoders::MaxPixels(coder));
    const double fitting = area > bound ? scale * std::sqrt(bound / area) : scale;
    // Floored to hundredths so that the two-decimal string below never rounds the density up past
    // the bound: 113.847 becomes 113.84, not 113.85.
    const double density = std::floor(m_resolution * fitting * 100) / 100;

    MagickRuntime::Ensure();
    const MagickHandles::ImageInfo info = MagickCoders::ReadInfo(coder, m_bytes.data(), m_bytes.size());
    // Set on the info before BlobToImage, so that the coder rasterises the metafile at this
    // density rather than at its own.
    MagickCore::CloneString(&info->density, QByteArray::number(density, 'f', 2).constData());
    const MagickHandles::Exception exception = MagickHandles::MakeException();
    const MagickHandles::ImageList drawn(
        MagickCore::BlobToImage(info.get(), m_bytes.data(), m_bytes.size(), exception.get()));
    // A null list and an error-level exception both count as failure; warnings alone let the
    // drawing through.
    if (!drawn || exception->severity >= MagickCore::ErrorException) {
        error = QString::fromStdString(MagickCoders::Failure(coder, *exception));
        return {};
    }
    const QImage raster = MagickPixels::ToQImage(drawn.get(), error);
    if (raster.isNull())
        return {};
    // Only the clip is painted: a poster at 100 % would not fit whole.
    const QRect bounded = clip.intersected(QRect(QPoint(0, 0), size));
    QImage image(bounded.size(), QImage::Format_ARGB32_Premultiplied);
    if (bounded.isEmpty() || image.isNull()) {
        error = QStringLiteral("the page cannot be scaled");
        return {};
    }
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The whole raster is drawn stretched to `size`, shifted by the clip's corner, so only the
    // clip's part lands in `image`; smooth scaling enlarges a raster that the bound kept smaller
    // than `size`.
    painter.drawImage(QRect(-bounded.topLeft(), size), raster);
    return image;
}
