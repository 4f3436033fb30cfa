// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "skins/SkinLayout.h"
#include "skins/SkinTheme.h"

#include <QImage>

// The four-frame strips of the buttons: normal, hover, pressed and
// disabled, side by side, each frame the size of the control.
// `under` is the background the control stands on; the strips keep the key
// colour where it should show through.

QImage DrawButtonStrip(const SkinTheme& theme, const SkinControl& button, const QImage& under);

// The combo box's drop-down button, `frame` for each state. Its strip is
// drawn whole: the combo box draws it with black as the transparent
// colour, so the strip holds no black pixel.
QImage DrawDropDownStrip(const SkinTheme& theme, QSize frame);
