// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/description/FileFilter.h"

#include <gtest/gtest.h>

namespace {

// One row: `what` names the case in a failure message, `filter` is Windows-style text of
// description|patterns pairs, and `expected` is the Qt filter text, whose entries are joined by
// ";;".
struct FilterCase {
    const char* what;
    const char* filter;
    const char* expected;
};

TEST(FileFilter, WindowsPairsBecomeQtFilters)
{
    // For example, "All Files (*.*)|*.*|PDF (*.pdf)|*.pdf||" becomes "All Files (*.*) (*);;PDF
    // (*.pdf) (*.pdf)": "*.*" turns into "*" so that files without an extension match, and each
    // pair becomes one entry. An empty part ends the list, while a part of blanks only is skipped.
    const FilterCase cases[] = {
        { "one pair", "TIF Files(*.tif)|*.tif||", "TIF Files(*.tif) (*.tif)" },
        { "patterns parted by blanks", "All Video Files(*.wmv, *mp4, *avi)|*.wmv;*.mp4;*.avi||",
            "All Video Files(*.wmv, *mp4, *avi) (*.wmv *.mp4 *.avi)" },
        { "every file, also without an extension", "All Files (*.*)|*.*|PDF (*.pdf)|*.pdf||",
            "All Files (*.*) (*);;PDF (*.pdf) (*.pdf)" },
        { "*.* among others", "Mixed|*.txt;*.*||", "Mixed (*.txt *)" },
        { "blanks around a pattern", "Gif (*.gif)|*.gif |PGX (*.pgx)|*.pgx||",
            "Gif (*.gif) (*.gif);;PGX (*.pgx) (*.pgx)" },
        { "empty patterns between separators", "J2K|*.j2k;;*.j2c;||", "J2K (*.j2k *.j2c)" },
        { "no end mark", "A|*.a|B|*.b", "A (*.a);;B (*.b)" },
        { "a description without patterns", "A|*.a|B", "A (*.a)" },
        { "the first empty part ends the list", "A|*.a||B|*.b||", "A (*.a)" },
        { "an empty pattern part ends it too", "A||B|*.b||", "" },
        { "a pattern part of blanks only", "A| |B|*.b||", "B (*.b)" },
        { "nothing", "", "" },
        { "only the end mark", "||", "" },
    };
    // Streaming `what` into the failure message shows which row failed.
    for (const FilterCase& c : cases)
        EXPECT_EQ(QtFileFilter(c.filter), c.expected) << c.what;
}

} // namespace
