// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// The least number of edits that turn `a` into `b`, an edit being the
// insertion, deletion or replacement of a character or the swap of two
// neighbours, the typing slips names suffer most (the optimal string
// alignment distance); letter case counts.
std::size_t EditDistance(std::string_view a, std::string_view b);

// The position in `candidates` of the one nearest to `name`, when it is
// near enough to be taken for a typo of it (three edits at most); the
// first of equally near ones.
std::optional<std::size_t> NearestName(std::string_view name, std::span<const std::string_view> candidates);
