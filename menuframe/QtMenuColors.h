// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/QtColors.h"
#include "menuframe/MenuFrameColors.h"

#include <QPalette>

// A Qt palette's roles for the frame: the menu's background is its window
// role; the lightest colour, that of text fields, is the base role; the
// button roles stand for themselves, with dark as the button's shadow.
inline MenuPalette ToMenuPalette(const QPalette& palette)
{
    return { ToColorRef(palette.color(QPalette::Window)), ToColorRef(palette.color(QPalette::Base)),
        ToColorRef(palette.color(QPalette::Button)), ToColorRef(palette.color(QPalette::ButtonText)),
        ToColorRef(palette.color(QPalette::Dark)) };
}
