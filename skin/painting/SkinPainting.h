// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ColorRef.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <string>

class QPainter;

// Loads a Windows bitmap file as a 32-bit opaque image; false, with `bmp`
// emptied, when the file is missing or is not a bitmap the reader accepts.
bool LoadBitmapFile(const std::string& path, QImage& bmp);

// Copies `bmp` 1:1 from its top-left corner into `rc`; nothing when empty.
void DrawBitmap(QPainter& painter, const QPixmap& bmp, const QRect& rc);

// `bmp` with its pixels of colour `key` made fully transparent and all
// others opaque, ready to be drawn over the background. Done once per
// picture when a skin loads, so painting only draws; null for a null image.
QPixmap PrepareTransparentBitmap(const QImage& bmp, COLORREF key);

// Copies the top-left `rc.size()` part of a picture that
// PrepareTransparentBitmap made to `rc`; its cut-out pixels leave what lies
// beneath. Nothing when empty.
void DrawTransparentBitmap(QPainter& painter, const QPixmap& prepared, const QRect& rc);

// The one-pixel outline of `rc`: its outermost rows and columns.
void DrawOutline(QPainter& painter, const QRect& rc, const QColor& color);

// The region of the pixels of `bmp` that are not of colour `key`, and how
// many were cut out.
QRegion BuildShapeRegion(const QImage& bmp, COLORREF key, std::size_t* removedPixels = nullptr);

inline QColor ToQColor(COLORREF c)
{
    return QColor(static_cast<int>(RedOf(c)), static_cast<int>(GreenOf(c)), static_cast<int>(BlueOf(c)));
}
