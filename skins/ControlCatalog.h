// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "skins/SkinLayout.h"

#include <string_view>

// Every control a bundled skin can hold, by name: its kind, its natural
// size, its text or tooltip and its pictogram. The layouts only say where a
// control goes; what it is comes from here, once for all of them.
//
// The returned control lies at (0, 0). Throws std::out_of_range for a name
// the catalogue lacks, so that a typo in a layout stops skin-gen.
SkinControl CatalogControl(std::string_view name);

// The height of a row's line that the control is centred on: its own height,
// or for the combo box (whose rectangle also holds its open list) the
// height of the closed box. Taller controls hang from the row's top.
int FaceHeight(const SkinControl& control);
