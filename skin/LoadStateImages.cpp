#include "skin/LoadStateImages.h"

#include "base/QtPixelGeometry.h"
#include "skin/SkinPainting.h"

#include <QPainter>

StateImages LoadStateImages(const std::string& path, const QRect& rc, const QRect& visible, COLORREF key)
{
    const QRect shown = rc.intersected(visible);
    QImage strip;
    if (shown.isEmpty() || !LoadBitmapFile(path, strip))
        return {};
    StateImages images;
    images.offset = shown.topLeft() - rc.topLeft();
    // Where the whole stretched frame lies, seen from the part that is made.
    const QRectF stretched(rc.topLeft() - shown.topLeft(), rc.size());
    for (std::size_t i = 0; i < images.pictures.size(); ++i) {
        const QRect frame = QtPixelGeometry::ToQRect(
            StripFrame(strip.width(), strip.height(), static_cast<ButtonImage>(i)));
        if (frame.isEmpty())
            return {};
        QImage picture(shown.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            // Without smoothing each pixel takes the colour of one strip
            // pixel, so the transparent colour survives the stretch exactly.
            QPainter painter(&picture);
            painter.drawImage(stretched, strip, frame);
        }
        images.pictures[i] = PrepareTransparentBitmap(picture, key);
    }
    return images;
}
