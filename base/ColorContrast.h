// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ColorRef.h"

// The relative luminance of a colour, 0 for black to 1 for white, as the
// web's contrast rules weigh sRGB's channels.
double Luminance(COLORREF color);

// How far apart two luminances are, as readability guidelines measure it:
// from 1 (none) to 21 (black on white).
double ContrastRatio(double luminanceA, double luminanceB);

// High-contrast themes paint black on white or white on black, the largest
// contrast there is (21:1); ordinary themes stay well below 20:1 (black on
// the usual light grey is about 18:1). True from 20:1 on.
bool IsHighContrast(COLORREF background, COLORREF text);
