// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditNumber.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    const char* text;
    int16_t expected;
};

TEST(EditNumber, ReadsByTheAtoiRuleAndHoldsTo16Bits)
{
    // Text is read as atoi reads it: leading blanks are skipped, digits are read up to the first
    // other character, and no digits gives 0. Results clamp to the int16_t range, so 65538 gives
    // 32767, not 2.
    const NumberCase cases[] = { { "160", 160 }, { " 120", 120 }, { "-7", -7 }, { "12px", 12 }, { "px", 0 }, { "", 0 },
        { "32767", 32767 }, { "32768", 32767 }, { "65538", 32767 }, { "99999999999", 32767 }, { "-32768", -32768 },
        { "-32769", -32768 }, { "-65535", -32768 } };
    for (const NumberCase& c : cases)
        EXPECT_EQ(EditNumber(c.text), c.expected) << '"' << c.text << '"';
}

} // namespace
