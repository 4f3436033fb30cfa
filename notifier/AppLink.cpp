// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifier/AppLink.h"

#include <algorithm>
#include <cctype>

std::optional<std::string> AppCommandOf(std::string_view address)
{
    constexpr std::string_view kPrefix = "app:";
    if (address.size() < kPrefix.size())
        return std::nullopt;
    // The size check above keeps std::equal within the address. The prefix is lowercase, so
    // "APP:open" matches too.
    const bool matches = std::equal(kPrefix.begin(), kPrefix.end(), address.begin(),
        [](char expected, char given) { return expected == std::tolower(static_cast<unsigned char>(given)); });
    if (!matches)
        return std::nullopt;
    // The rest is kept as given, so "app:" yields an empty command.
    return std::string(address.substr(kPrefix.size()));
}
