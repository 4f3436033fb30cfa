// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/AppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

void PaintAppIcon(QPainter& painter, qreal size, AppIconStyle style)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const bool symbolic = style == AppIconStyle::Symbolic;
    // Symbolic icons are one grey, which desktops recolour to their text's.
    const QColor ink(0x2e, 0x34, 0x36);

    const qreal s = size;
    // For the sizes drawn, 48 gives a margin of 3, 32 gives 2 and 24 gives 1.5; below 24 it is a
    // fixed half pixel, so 16 keeps a tile 15 wide.
    const qreal margin = s >= 24 ? s / 16 : 0.5;
    const QRectF tile(margin, margin, s - 2 * margin, s - 2 * margin);

    // A rounded purple tile ...
    QLinearGradient tileFill(tile.topLeft(), tile.bottomLeft());
    tileFill.setColorAt(0, QColor(0x9b, 0x59, 0xd0));
    tileFill.setColorAt(1, QColor(0x4a, 0x1d, 0x78));
    // Outline width: 1.5 at 48, 1 at 32, 0.75 at 24, and a fixed 1 below 24, as at 16.
    const qreal edge = s >= 24 ? s / 32 : 1;
    painter.setPen(symbolic ? QPen(ink, 2 * edge) : QPen(QColor(0x2e, 0x10, 0x4d), edge));
    painter.setBrush(symbolic ? QBrush(Qt::NoBrush) : QBrush(tileFill));
    // The symbolic stroke is 2 × edge wide and centred on the path, so insetting the rectangle by
    // edge keeps the stroke's outer half inside the tile.
    painter.drawRoundedRect(symbolic ? tile.adjusted(edge, edge, -edge, -edge) : tile, s / 5, s / 5);

    // ... holding a picture: a sky with a sun over two hills.
    const QRectF picture = tile.adjusted(s * 0.16, s * 0.2, -s * 0.16, -s * 0.2);
    if (symbolic) {
        painter.setPen(QPen(ink, edge * 1.5));
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xe8, 0xf1, 0xff));
    }
    painter.drawRect(picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(symbolic ? ink : QColor(0xff, 0xc8, 0x3d));
    // The sun's diameter is 0.3 of the picture's height; its box starts 1.5 diameters left of the
    // right edge, which leaves half a diameter of sky beside it.
    const qreal sun = picture.height() * 0.3;
    painter.drawEllipse(QRectF(picture.right() - sun * 1.5, picture.top() + sun * 0.35, sun, sun));
    QPainterPath hills;
    hills.moveTo(picture.bottomLeft());
    hills.lineTo(picture.left() + picture.width() * 0.35, picture.top() + picture.height() * 0.35);
    hills.lineTo(picture.left() + picture.width() * 0.6, picture.top() + picture.height() * 0.7);
    hills.lineTo(picture.left() + picture.width() * 0.75, picture.top() + picture.height() * 0.55);
    hills.lineTo(picture.bottomRight());
    hills.closeSubpath();
    painter.setBrush(symbolic ? ink : QColor(0x3f, 0x9b, 0x5a));
    painter.drawPath(hills);
}

QImage DrawAppIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // QImage's constructor leaves the pixels unset, so without this fill the corners outside the
    // rounded tile would hold whatever the memory held.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintAppIcon(painter, size);
    return image;
}

QIcon LoadAppIcon()
{
    QIcon icon;
    for (int size : kAppIconSizes)
        icon.addPixmap(QPixmap::fromImage(DrawAppIcon(size)));
    return icon;
}
