// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"

// The popup's layout comes from a dialog template written in dialog units,
// which a window system turns into pixels by the template's font: a
// horizontal unit is a quarter of the font's average character width, a
// vertical one an eighth of its height. Each edge is converted on its own
// and rounded to the nearest pixel, halves away from zero.

// The font the popup's template is set in, 8-point MS Sans Serif at 96 dots
// an inch: 6 pixels average width, 13 pixels height.
inline constexpr PixelSize kNotifierBaseUnits { 6, 13 };

// The popup's whole template and the placeholder of its HTML panel, in
// dialog units.
inline constexpr PixelRect kNotifierTemplate { 0, 0, 200, 165 };
inline constexpr PixelRect kPanelPlaceholder { 61, 48, 58, 38 };

// `rect` in pixels for a font of `baseUnits`.
PixelRect MapDialogRect(const PixelRect& rect, PixelSize baseUnits);
