// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The view modes of the image viewer control (CImageViewer::SetViewMode):
// seven fixed zooms, and the whole page fitted into the view. Other values
// are no mode.
namespace ViewModes {

inline constexpr int16_t kZoom25 = 1;
inline constexpr int16_t kZoom33 = 2;
inline constexpr int16_t kZoom50 = 3;
inline constexpr int16_t kZoom75 = 4;
inline constexpr int16_t kZoom100 = 5;
inline constexpr int16_t kZoom150 = 6;
inline constexpr int16_t kZoom200 = 7;
inline constexpr int16_t kFit = 10;

} // namespace ViewModes
