// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The formats the format box offers for a save, in the order it lists
// them; the first is the one it starts with.
inline constexpr std::string_view kSaveFormats[]
    = { "Bmp", "JPG", "TIF", "PDF", "WBMP", "GIF", "PCX", "TGA", "ICO", "JP2", "JPC", "RAS", "PGX", "PNM", "PNG" };
