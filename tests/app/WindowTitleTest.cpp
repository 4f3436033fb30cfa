// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowTitle.h"

#include <gtest/gtest.h>

namespace {

// The cases show the title's rules: a single page gets no page part, a zoom of 0 drops the
// percentage, and a page count of 0 leaves only the program name.
TEST(WindowTitle, NamesTheFileItsPageAndZoomOrTheProgramAlone)
{
    struct Case {
        const char* fileName;
        // zoom is a whole percentage.
        int page, pageCount, zoom;
        const char* expected;
    } const cases[] = {
        { "photo.jpg", 1, 1, 76, "photo.jpg \xE2\x80\x94 76% \xE2\x80\x94 skinview" },
        { "scan.tif", 2, 5, 100, "scan.tif (page 2 of 5) \xE2\x80\x94 100% \xE2\x80\x94 skinview" },
        { "scan.tif", 2, 5, 0, "scan.tif (page 2 of 5) \xE2\x80\x94 skinview" },
        { "", 0, 0, 0, "skinview" },
        // A file that could not be opened has no pages: nothing is shown.
        { "broken.png", 0, 0, 0, "skinview" },
    };
    // The file name is streamed so that a failing case can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(WindowTitle("skinview", c.fileName, c.page, c.pageCount, c.zoom), c.expected) << c.fileName;
}

} // namespace
