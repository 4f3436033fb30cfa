// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// The value below which `share` (0 to 1) of `values` lie, taken from the
// values themselves; the median at 0.5. `values` holds at least one.
inline double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

inline double Median(std::vector<double> values)
{
    return Percentile(std::move(values), 0.5);
}
