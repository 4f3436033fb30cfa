// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

// From drawn art to the pixels a skin stores. Controls leave the key colour
// out when they draw, so art with soft edges is first laid onto the very
// background pixels it will stand on: its smoothed rim then blends into
// those, and only what the art leaves wholly empty becomes the key colour.

// A transparent canvas to draw art on.
QImage ArtCanvas(QSize size);

// `art` laid onto `under` (the same size), its empty pixels set to `key`.
// A drawn pixel that happens to equal `key` is moved off it by one step of
// blue, so that it is not left out.
QImage Flatten(const QImage& art, const QImage& under, const QColor& key);

// `art` laid onto `under` with nothing left out: for pictures that are
// always drawn whole.
QImage Opaque(const QImage& art, const QImage& under);

// `image` as the bytes of a 24-bit Windows bitmap file.
QByteArray Bitmap24(const QImage& image);
