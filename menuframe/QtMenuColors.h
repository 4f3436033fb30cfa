#pragma once

#include "menuframe/MenuFrameColors.h"

#include <QColor>
#include <QPalette>

// Between Qt's colours and the frame arithmetic's.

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

// A Qt palette's roles for the frame: the menu's background is its window
// role; the lightest colour, that of text fields, is the base role; the
// button roles stand for themselves, with dark as the button's shadow.
inline MenuPalette ToMenuPalette(const QPalette& palette)
{
    return { ToColorRef(palette.color(QPalette::Window)), ToColorRef(palette.color(QPalette::Base)),
        ToColorRef(palette.color(QPalette::Button)), ToColorRef(palette.color(QPalette::ButtonText)),
        ToColorRef(palette.color(QPalette::Dark)) };
}
