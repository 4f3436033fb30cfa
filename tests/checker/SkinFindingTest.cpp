// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/SkinFinding.h"

#include <gtest/gtest.h>

namespace {

// An empty key or field is dropped together with its separator. A field with no key follows the
// bracket after a single space.
TEST(SkinFinding, LineLeavesOutTheEmptyParts)
{
    const struct {
        SkinFinding finding;
        const char* line;
    } cases[] = {
        { { "BUTTONINFO", "3", "file", "gone" }, "[BUTTONINFO] 3, file: gone" },
        { { "BUTTONINFO", "3", "", "gone" }, "[BUTTONINFO] 3: gone" },
        { { "LABELINFO", "", "", "too many" }, "[LABELINFO]: too many" },
        { { "TRANSPARENT", "", "colour", "odd" }, "[TRANSPARENT] colour: odd" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFinding(c.finding), c.line);
}

TEST(SkinFinding, LongNamesAndTextsAreShortened)
{
    const std::string key(9000, 'k');
    // A 9000-character key and a 100000-character quoted value must each be shortened to a marker
    // holding their length. The value's closing quote stays after the marker.
    const std::string line = FormatFinding({ "LABELINFO", key, "", Quoted(std::string(100000, 'v')) });
    EXPECT_LT(line.size(), 300u) << line;
    EXPECT_NE(line.find("... (9000 characters)"), std::string::npos) << line;
    EXPECT_NE(line.find("... (100000 characters)\""), std::string::npos) << line;
    EXPECT_EQ(Quoted("BUTTON_NEXT"), "\"BUTTON_NEXT\"");
}

} // namespace
