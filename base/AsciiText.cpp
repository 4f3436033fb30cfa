// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/AsciiText.h"

#include <algorithm>
#include <climits>
#include <cstdint>

std::string AsciiLowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), AsciiLower);
    return lowered;
}

std::string AsciiUppered(std::string_view text)
{
    std::string uppered(text);
    std::transform(uppered.begin(), uppered.end(), uppered.begin(), AsciiUpper);
    return uppered;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The four-iterator std::equal also compares the lengths, so texts of different lengths are
    // never equal.
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::string_view TrimmedView(std::string_view text)
{
    // All-space text trims to an empty view; the result still points into the caller's text, which
    // must outlive it.
    while (!text.empty() && IsAsciiSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsAsciiSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool SkipSpaceAndSign(std::string_view text, std::size_t& i)
{
    while (i < text.size() && IsAsciiSpace(text[i]))
        ++i;
    // Only one sign is taken: for "--5", i stops on the second '-', which AtoI reads as a
    // non-digit, giving 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        return text[i++] == '-';
    return false;
}

int AtoI(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = SkipSpaceAndSign(text, i);
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping at INT_MAX + 1 keeps the 64-bit sum from overflowing on long digit runs, yet
        // lets "-2147483648" reach INT_MIN exactly.
        if (value > std::int64_t(INT_MAX) + 1)
            value = std::int64_t(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    // Only a positive value can exceed INT_MAX here: "99999999999" gives INT_MAX, while its
    // negative stops at -(INT_MAX + 1), which is INT_MIN.
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}
