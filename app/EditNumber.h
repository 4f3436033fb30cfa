// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

// A number typed in an edit box, read by the atoi rule and given to the
// viewer control as a 16-bit integer: a value beyond that range is held at
// its nearer end, never wrapped into a different number.
int16_t EditNumber(std::string_view text);
