// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/EditDistance.h"

#include <gtest/gtest.h>

namespace {

struct Distance {
    const char* a;
    const char* b;
    std::size_t distance;
};

TEST(EditDistance, CountsInsertionsDeletionsReplacementsAndSwaps)
{
    const Distance cases[] = {
        { "", "", 0 }, { "", "BUTTON", 6 }, { "BUTTON_NEXT", "BUTTON_NEXT", 0 },
        { "BUTTON_NXET", "BUTTON_NEXT", 1 }, // a swap of neighbours
        { "BUTTON_ZOOM5", "BUTTON_ZOOM50", 1 }, // insertion
        { "BUTTON_ZOOM500", "BUTTON_ZOOM50", 1 }, // deletion
        { "BUTTON_NXET", "BUTTON_EXIT", 2 }, { "ab", "ba", 1 }, { "abc", "ca", 3 }, // no edit of a swapped pair
        { "kitten", "sitting", 3 }, { "button_exit", "BUTTON_EXIT", 10 }, // letter case counts
    };
    for (const Distance& c : cases) {
        EXPECT_EQ(EditDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
        EXPECT_EQ(EditDistance(c.b, c.a), c.distance) << c.b << " / " << c.a;
    }
}

} // namespace
