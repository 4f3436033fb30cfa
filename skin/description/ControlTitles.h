// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// What a skinned control is called where words are wanted for it: the
// tooltips of the bundled skins, and the name a screen reader says for a
// control whose skin gives it no tooltip. The controls the viewer knows have
// titles of their own ("BUTTON_ZOOM50" is "Zoom 50%"); any other name is
// read as words: "CHECK_SHOW_GRID" is "Show grid".
std::string ControlTitle(std::string_view name);
