// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifier/PageHelperLine.h"

#include <gtest/gtest.h>

namespace {

// Each line that WindowLine and MessageLine write must parse back to its own kind and value, while
// library chatter or malformed text must give a false result.
TEST(PageHelperLine, WhatTheHelperWritesIsReadBackAndNothingElseIs)
{
    const auto window = ParsePageHelperLine(WindowLine(4194307));
    // ASSERT rather than EXPECT, so a failed parse ends the test before window-> is read.
    ASSERT_TRUE(window);
    EXPECT_EQ(window->kind, PageHelperLine::Kind::Window);
    EXPECT_EQ(window->value, 4194307u);
    // A message line is checked too, so a parser that reads every line as a window fails here.
    const auto message = ParsePageHelperLine(MessageLine(1131));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->kind, PageHelperLine::Kind::Message);
    EXPECT_EQ(message->value, 1131u);

    // A library's chatter on the same output, and broken lines.
    for (const char* other : { "", "\n", "window", "window \n", "window 0\n", "window 12x\n", "window -5\n",
             "message 99999999999999999999999\n", "[1213/151237:ERROR:gpu] window 5\n", "Windows 5\n" })
        EXPECT_FALSE(ParsePageHelperLine(other)) << other;
}

} // namespace
