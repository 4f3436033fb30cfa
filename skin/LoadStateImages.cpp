// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/LoadStateImages.h"

#include "base/QtPixelGeometry.h"
#include "skin/painting/SkinPainting.h"

namespace {

// The part `shown` of `frame` stretched over `rc`, pixel for pixel, as a
// stretch without smoothing gives it: every pixel is one strip pixel, so
// the transparent colour survives the stretch exactly.
QImage StretchFrame(const QImage& strip, const QRect& frame, const QRect& rc, const QRect& shown)
{
    const std::vector<int> columns = StretchedPixels(frame.width(), rc.width(), shown.x() - rc.x(), shown.width());
    const std::vector<int> rows = StretchedPixels(frame.height(), rc.height(), shown.y() - rc.y(), shown.height());
    QImage picture(shown.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(strip.constScanLine(frame.y() + rows[y])) + frame.x();
        auto* target = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            target[x] = source[columns[x]];
    }
    return picture;
}

} // namespace

StateImages LoadStateImages(const std::string& path, const QRect& rc, const QRect& visible, COLORREF key)
{
    const QRect shown = rc.intersected(visible);
    QImage strip;
    if (shown.isEmpty() || !LoadBitmapFile(path, strip))
        return {};
    StateImages images;
    images.offset = shown.topLeft() - rc.topLeft();
    for (std::size_t i = 0; i < images.pictures.size(); ++i) {
        const QRect frame
            = QtPixelGeometry::ToQRect(StripFrame(strip.width(), strip.height(), static_cast<ButtonImage>(i)));
        if (frame.isEmpty())
            return {};
        images.pictures[i] = PrepareTransparentBitmap(StretchFrame(strip, frame, rc, shown), key);
    }
    return images;
}
