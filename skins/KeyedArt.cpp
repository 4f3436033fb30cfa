// SPDX-License-Identifier: GPL-3.0-or-later
#include "skins/KeyedArt.h"

#include <QBuffer>
#include <QPainter>

namespace {

// Below this alpha a pixel of art is only the faint end of a smoothed
// edge; taking it as background keeps rims from turning into specks.
constexpr int kEmptyAlpha = 16;

} // namespace

QImage ArtCanvas(QSize size)
{
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

QImage Opaque(const QImage& art, const QImage& under)
{
    QImage result = under.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&result);
    painter.drawImage(0, 0, art);
    return result;
}

QImage Flatten(const QImage& art, const QImage& under, const QColor& key)
{
    QImage result = Opaque(art, under);
    const QImage alpha = art.convertToFormat(QImage::Format_ARGB32);
    const QRgb keyRgb = key.rgb();
    for (int y = 0; y < result.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(result.scanLine(y));
        const auto* coverage = reinterpret_cast<const QRgb*>(alpha.constScanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (qAlpha(coverage[x]) < kEmptyAlpha)
                pixels[x] = keyRgb;
            else if ((pixels[x] & 0xFFFFFF) == (keyRgb & 0xFFFFFF))
                pixels[x] ^= 1;
        }
    }
    return result;
}

QByteArray Bitmap24(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}
