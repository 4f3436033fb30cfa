#include "menuframe/MenuFrameImage.h"

#include "menuframe/QtMenuColors.h"

#include <algorithm>

QImage PaintMenuFrame(QSize size, const MenuPalette& palette, const MenuFrameSettings& settings,
    MenuShadowBlend blend, const QImage& background)
{
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    const bool backgroundFits = background.size() == size;
    const MenuFrameColors colors = FrameColors(palette, settings.colorCount);
    const MenuFrameLook look = settings.Look();
    const PixelSize window { size.width(), size.height() };
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const FramePixel pixel = FramePixelAt(window, { x, y }, look);
            if (pixel.kind == FramePixel::Kind::Inside) {
                // Nothing of the frame lies between the rings.
                x = std::max(x, size.width() - MenuFrameMargins().right - 1);
                continue;
            }
            if (blend == MenuShadowBlend::Translucent) {
                const TranslucentPixel translucent = TranslucentFramePixel(pixel, palette, colors);
                row[x] = qPremultiply(ToQRgb(translucent.color, translucent.alpha));
            } else {
                const COLORREF beneath = backgroundFits ? ToColorRef(background.pixelColor(x, y)) : palette.menu;
                row[x] = ToQRgb(FramePixelColor(pixel, palette, colors, beneath));
            }
        }
    }
    return frame;
}

QRegion MenuFrameRegion(QSize size)
{
    const MenuFrameMargins margins;
    const QRect window(QPoint(0, 0), size);
    return QRegion(window) - window.adjusted(margins.left, margins.top, -margins.right, -margins.bottom);
}
