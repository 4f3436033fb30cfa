// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

// The application icon, drawn in code at each size it comes in, so that the
// small sizes are drawn for their grid rather than scaled down.
inline constexpr int kAppIconSizes[] = { 48, 32, 24, 16 };

class QPainter;

// The full-colour icon, or the one-colour outline that desktops put in
// panels and lists beside text ("symbolic").
enum class AppIconStyle { Colour, Symbolic };

// Paints the icon on `painter` in a square of `size` from (0, 0), in any
// paint device: an image at each size, or a scalable SVG.
void PaintAppIcon(QPainter& painter, qreal size, AppIconStyle style = AppIconStyle::Colour);
QImage DrawAppIcon(int size);
QIcon LoadAppIcon();
