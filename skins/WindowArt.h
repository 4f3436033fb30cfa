// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "skins/SkinLayout.h"
#include "skins/SkinTheme.h"

#include <QImage>
#include <QRect>

// The skin's background picture: the window body, the viewer's well, the
// panels behind the controls and the sunken frames of the boxes.

// A background of `size`: the key colour outside the window's outline, a
// title band from the body's top down to `titleBottom`. The outline is
// drawn smooth and its soft rim blended into the theme's edge colour, so
// no pixel that stays mixes in the key colour.
QImage DrawWindowBackground(const SkinTheme& theme, QSize size, const WindowOutline& outline, int titleBottom);

// A sunken well around `rect` (the viewer), filling it.
void DrawWell(QImage& background, const SkinTheme& theme, const QRect& rect);

// A raised panel.
void DrawPanel(QImage& background, const SkinTheme& theme, const QRect& rect, int radius);

// A groove: a line with a highlight below or beside it.
void DrawDivider(QImage& background, const SkinTheme& theme, const QRect& rect);

// A sunken frame just outside `field` (an edit box or a list), whose own
// widget covers the inside.
void DrawFieldFrame(QImage& background, const SkinTheme& theme, const QRect& field);
