#pragma once

#include <cstddef>
#include <string_view>

// The least number of edits that turn `a` into `b`, an edit being the
// insertion, deletion or replacement of a character or the swap of two
// neighbours, the typing slips names suffer most (the optimal string
// alignment distance); letter case counts.
std::size_t EditDistance(std::string_view a, std::string_view b);
