// SPDX-License-Identifier: GPL-3.0-or-later
// Skin texts from Windows-made descriptions (Latin-1) and from ours (UTF-8).

#include "controls/SkinText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One case: a label for failure messages, the raw bytes as a description holds them, and the text
// expected on screen.
struct SkinTextCase {
    const char* what;
    std::string bytes;
    QString shown;
};

TEST(SkinText, ReadsUtf8WhereValidAndLatin1Otherwise)
{
    // As the cases show, text is read as UTF-8 only when all of it is valid UTF-8; otherwise each
    // byte becomes the Latin-1 character of that value. A lone \xC3, followed by a space or at the
    // end, therefore shows as Ã.
    const SkinTextCase cases[] = {
        { "ASCII", "Open a file", "Open a file" },
        { "empty", "", "" },
        { "UTF-8", "Caf\xC3\xA9 \xE2\x80\xA6", QString::fromUtf8("Café …") },
        { "Latin-1", "Caf\xE9", QString::fromUtf8("Café") },
        { "Latin-1 that starts like UTF-8", "\xC3 Zoom", QString::fromUtf8("Ã Zoom") },
        { "UTF-8 cut short", "Caf\xC3", QString::fromUtf8("CafÃ") },
        { "Latin-1 with a degree sign", "90\xB0", QString::fromUtf8("90°") },
    };
    for (const SkinTextCase& c : cases)
        EXPECT_EQ(SkinText(c.bytes), c.shown) << c.what;
}

} // namespace
