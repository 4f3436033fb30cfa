// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Change Skin commands, the items of the "&Change Skin" menu in their
// order. The windows are built in code; these numbers stay because the
// commands reach the skinned dialog by them.
inline constexpr int ID_SKIN_ORANGE = 32771;
inline constexpr int ID_SKIN_BLACK = 32772;
inline constexpr int ID_SKIN_PURPLE = 32773;
inline constexpr int ID_SKIN_BLUE = 32774;
inline constexpr int ID_SKIN_RED = 32775;
inline constexpr int ID_SKIN_GRAY = 32776;
inline constexpr int ID_SKIN_PINK = 32777;
inline constexpr int ID_SKIN_DELUXE = 32778;
