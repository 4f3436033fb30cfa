// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "skins/SkinLayout.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

// The pictograms on the button faces, drawn as paths so that they stay sharp
// at any button size. `box` is the face's area; `face` is the text of a
// Glyph::ZoomStep. A bitmap holds nothing but these pixels: the text of a
// zoom step is set in an installed face, turned into a path.
void PaintGlyph(QPainter& painter, Glyph glyph, const QString& face, const QRectF& box, const QColor& color);
