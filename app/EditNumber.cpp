// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditNumber.h"

#include "base/AsciiText.h"

#include <algorithm>
#include <limits>

int16_t EditNumber(std::string_view text)
{
    constexpr int kMin = std::numeric_limits<int16_t>::min();
    constexpr int kMax = std::numeric_limits<int16_t>::max();
    // AtoI gives an int, which is clamped before narrowing: 40000 becomes 32767 and -40000 becomes
    // -32768.
    return static_cast<int16_t>(std::clamp(AtoI(text), kMin, kMax));
}
