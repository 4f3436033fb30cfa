// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/EditDistance.h"

#include <algorithm>
#include <numeric>
#include <vector>

std::size_t EditDistance(std::string_view a, std::string_view b)
{
    // Three rows of the table: row[j] is the distance between the first i
    // characters of `a` and the first j of `b`; a swap looks two rows back.
    std::vector<std::size_t> before(b.size() + 1);
    std::vector<std::size_t> previous(b.size() + 1);
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t { 0 });
    for (std::size_t i = 1; i <= a.size(); ++i) {
        before.swap(previous);
        previous.swap(row);
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t replaced = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[j] = std::min({ replaced, previous[j] + 1, row[j - 1] + 1 });
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
    }
    return row[b.size()];
}

std::optional<std::size_t> NearestName(std::string_view name, std::span<const std::string_view> candidates)
{
    constexpr std::size_t kTypoDistance = 3;
    std::optional<std::size_t> nearest;
    std::size_t nearestDistance = kTypoDistance + 1;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const std::string_view candidate = candidates[i];
        // Names that differ more in length cannot be this near; leaving them
        // out keeps a name of thousands of characters cheap.
        if (std::max(name.size(), candidate.size()) - std::min(name.size(), candidate.size()) > kTypoDistance)
            continue;
        const std::size_t distance = EditDistance(name, candidate);
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}
