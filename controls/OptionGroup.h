// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The option button that stays out of the group: a click on another option
// button never unchecks it.
inline constexpr std::string_view kUngroupedOption = "OPTION_AUDIOSTREAM1";

// Whether a click on an option button unchecks the one named `name`: all
// but the clicked one and the ungrouped one.
constexpr bool IsClearedByOptionClick(std::string_view name, bool isClicked)
{
    return !isClicked && name != kUngroupedOption;
}
