// SPDX-License-Identifier: GPL-3.0-or-later
#include "menuframe/MenuFrameImage.h"

#include "menuframe/QtMenuColors.h"

#include <algorithm>

int DevicePixelsPerPixel(QSize size, const QImage& background)
{
    if (size.isEmpty() || background.isNull() || background.width() % size.width() != 0)
        return 1;
    const int scale = background.width() / size.width();
    return background.size() == size * scale ? scale : 1;
}

QImage PaintMenuFrame(QSize size, const MenuPalette& palette, const MenuFrameSettings& settings, MenuShadowBlend blend,
    const QImage& background)
{
    // On a high-density screen the grab beneath comes at a whole multiple
    // of the menu's size: the frame is then made at that resolution, each
    // of its pixels a block, so the darkened screen keeps its detail.
    const int scale = DevicePixelsPerPixel(size, background);
    const QSize device = size * scale;
    QImage frame(device, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(scale);
    frame.fill(Qt::transparent);
    const bool backgroundFits = background.size() == device;
    const MenuFrameColors colors = FrameColors(palette, settings.colorCount);
    const MenuFrameLook look = settings.Look();
    const PixelSize window { size.width(), size.height() };
    for (int y = 0; y < device.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = 0; x < device.width(); ++x) {
            const FramePixel pixel = FramePixelAt(window, { x / scale, y / scale }, look);
            if (pixel.kind == FramePixel::Kind::Inside) {
                // Nothing of the frame lies between the rings.
                x = std::max(x, (size.width() - MenuFrameMargins().right) * scale - 1);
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
