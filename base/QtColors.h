// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ColorContrast.h"
#include "base/ColorRef.h"

#include <QColor>
#include <QPalette>

// Between Qt's colours and the skin's.

inline COLORREF ToColorRef(const QColor& color)
{
    const QRgb rgb = color.rgb();
    return MakeColorRef(static_cast<std::uint32_t>(qRed(rgb)), static_cast<std::uint32_t>(qGreen(rgb)),
        static_cast<std::uint32_t>(qBlue(rgb)));
}

inline QRgb ToQRgb(COLORREF color, int alpha = 255)
{
    return qRgba(
        static_cast<int>(RedOf(color)), static_cast<int>(GreenOf(color)), static_cast<int>(BlueOf(color)), alpha);
}

// Whether `palette` is a high-contrast theme's (see IsHighContrast).
inline bool IsHighContrast(const QPalette& palette)
{
    return IsHighContrast(ToColorRef(palette.color(QPalette::Window)), ToColorRef(palette.color(QPalette::WindowText)));
}
