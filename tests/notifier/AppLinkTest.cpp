// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifier/AppLink.h"

#include <gtest/gtest.h>

namespace {

// One address and the command AppCommandOf must return for it, where nullopt means the address is
// not an app link.
struct AppLinkCase {
    const char* address;
    std::optional<std::string> command;
};

TEST(AppLink, TheCommandIsWhatFollowsThePrefixInAnyCapitals)
{
    // Only an "app:" at the very start counts, in any capitals; the rest is kept as it is, with
    // its spaces, capitals, a second "app:", or nothing at all.
    const AppLinkCase cases[] = {
        { "app:close", "close" },
        { "APP:x", "x" },
        { "aPp:Open File", "Open File" },
        { "app:", "" },
        { "app:app:close", "app:close" },
        { "ap", std::nullopt },
        { "", std::nullopt },
        { "apps:close", std::nullopt },
        { " app:close", std::nullopt },
        { "http://app:close", std::nullopt },
        { "myapp:close", std::nullopt },
    };
    // Each row streams its address so that a failing row can be told apart.
    for (const AppLinkCase& row : cases)
        EXPECT_EQ(AppCommandOf(row.address), row.command) << row.address;
}

} // namespace
