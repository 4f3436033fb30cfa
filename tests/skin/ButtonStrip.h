// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

// The frame colours of the test strips: one colour per picture, so that a
// pixel tells which picture a button shows.
inline const QColor kNormalColour(200, 0, 0);
inline const QColor kHoverColour(0, 200, 0);
inline const QColor kDownColour(0, 0, 220);
inline const QColor kDisabledColour(128, 128, 128);
// The columns right of the four frames, which no picture may show.
inline const QColor kLeftoverColour(255, 255, 0);

// A button strip of four `frameWidth` x `height` frames in the colours
// above, each with its top-left `corner` x `corner` pixels in
// `cornerColour`, followed by `leftover` columns.
inline QImage ButtonStrip(int frameWidth, int height, int corner = 0, QColor cornerColour = Qt::magenta,
    int leftover = 0, QColor normal = kNormalColour)
{
    QImage strip(4 * frameWidth + leftover, height, QImage::Format_RGB32);
    strip.fill(kLeftoverColour);
    QPainter painter(&strip);
    const QColor colours[] = { normal, kHoverColour, kDownColour, kDisabledColour };
    for (int i = 0; i < 4; ++i) {
        painter.fillRect(i * frameWidth, 0, frameWidth, height, colours[i]);
        painter.fillRect(i * frameWidth, 0, corner, corner, cornerColour);
    }
    return strip;
}
