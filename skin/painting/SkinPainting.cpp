// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/painting/SkinPainting.h"

#include "base/QtPixelGeometry.h"
#include "skin/painting/WindowRegion.h"

#include <QImageReader>
#include <QPainter>
#include <QString>
#include <vector>

bool LoadBitmapFile(const std::string& path, QImage& bmp)
{
    bmp = QImage();
    // An empty path names no file (a field that leads outside the skin).
    if (path.empty())
        return false;
    // The format is fixed, not guessed: a file that is not a Windows bitmap
    // fails to load, whatever image it may hold.
    QImageReader reader(QString::fromStdString(path), "bmp");
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (!reader.read(&image))
        return false;
    bmp = image.convertToFormat(QImage::Format_RGB32);
    return !bmp.isNull();
}

void DrawBitmap(QPainter& painter, const QPixmap& bmp, const QRect& rc)
{
    if (bmp.isNull())
        return;
    painter.drawPixmap(rc.topLeft(), bmp, QRect(QPoint(0, 0), rc.size()));
}

QPixmap PrepareTransparentBitmap(const QImage& bmp, COLORREF key)
{
    if (bmp.isNull())
        return QPixmap();
    // Opaque pixels are the same premultiplied or not, and a cut-out one is
    // all zero either way: the premultiplied form is the one drawn fastest.
    QImage pixels = bmp.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    CutOutColor(reinterpret_cast<std::uint32_t*>(pixels.bits()), pixels.width(), pixels.height(),
        pixels.bytesPerLine() / 4, key);
    return QPixmap::fromImage(std::move(pixels));
}

void DrawTransparentBitmap(QPainter& painter, const QPixmap& prepared, const QRect& rc)
{
    if (prepared.isNull() || rc.isEmpty())
        return;
    painter.drawPixmap(rc.topLeft(), prepared, QRect(QPoint(0, 0), rc.size()));
}

void DrawOutline(QPainter& painter, const QRect& rc, const QColor& color)
{
    // Filled rows and columns, without a pen's rounding at the corners.
    painter.fillRect(rc.left(), rc.top(), rc.width(), 1, color);
    painter.fillRect(rc.left(), rc.bottom(), rc.width(), 1, color);
    painter.fillRect(rc.left(), rc.top(), 1, rc.height(), color);
    painter.fillRect(rc.right(), rc.top(), 1, rc.height(), color);
}

QRegion BuildShapeRegion(const QImage& bmp, COLORREF key, std::size_t* removedPixels)
{
    std::vector<QRect> rects;
    {
        const QImage pixels = bmp.format() == QImage::Format_RGB32 ? bmp : bmp.convertToFormat(QImage::Format_RGB32);
        const WindowShape shape = BuildWindowShape(reinterpret_cast<const std::uint32_t*>(pixels.constBits()),
            pixels.width(), pixels.height(), pixels.bytesPerLine() / 4, key);
        if (removedPixels)
            *removedPixels = shape.removedPixels;
        rects.reserve(shape.rects.size());
        for (const PixelRect& rc : shape.rects)
            rects.push_back(QtPixelGeometry::ToQRect(rc));
    } // a ragged shape has millions of rectangles: two lists at a time are enough
    QRegion region;
    // The bands are already in the form a region keeps internally, so they
    // are handed over in one piece instead of being united one by one.
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}
