// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PageStep.h"

#include <gtest/gtest.h>

#include <ostream>

std::ostream& operator<<(std::ostream& out, const PageStep& step)
{
    return out << "{page " << step.page << ", \"" << step.message << "\"}";
}

namespace {

// The default-built step, expected wherever there is no page to go to, so nothing moves.
const PageStep kStay {};
// A refused move, page 0 with the end's message. NextPage(5, 5) gives this, while NextPage(7, 5)
// still moves, to page 5, because its current page lies beyond the file.
const PageStep kLastEnd { 0, kLastPageMessage };
const PageStep kFirstEnd { 0, kFirstPageMessage };

// Builds an expected step; without a message it is a plain move, so Show(3) means go to page 3 and
// report nothing.
PageStep Show(int page, std::string_view message = {})
{
    return { page, message };
}

struct StepCase {
    const char* what;
    PageStep step;
    PageStep expected;
};

TEST(PageStep, StaysWithinThePagesAndSaysWhichEndWasReached)
{
    // A current page outside 1..count is pulled back in. NextPage(0, 5) starts at 1, and
    // PreviousPage(9, 5) lands on 5 with the last page's message. PreviousPage(1, 5) shows page 1
    // again instead of refusing.
    const StepCase cases[] = {
        { "first", FirstPage(5), Show(1) },
        { "last", LastPage(5), Show(5) },
        { "next", NextPage(2, 5), Show(3) },
        { "next onto the last", NextPage(4, 5), Show(5) },
        { "next on the last", NextPage(5, 5), kLastEnd },
        { "next on a single page", NextPage(1, 1), kLastEnd },
        { "next beyond a file that lost pages", NextPage(7, 5), Show(5, kLastPageMessage) },
        { "next from no page", NextPage(0, 5), Show(1) },
        { "previous", PreviousPage(3, 5), Show(2) },
        { "previous on the first shows it again", PreviousPage(1, 5), Show(1, kFirstPageMessage) },
        { "previous from no page", PreviousPage(0, 5), kFirstEnd },
        { "previous from a negative page", PreviousPage(-1, 5), kFirstEnd },
        { "previous beyond a file that lost pages", PreviousPage(9, 5), Show(5, kLastPageMessage) },
        // Nothing open, or nothing readable: no page to go to.
        { "first without pages", FirstPage(0), kStay },
        { "last without pages", LastPage(0), kStay },
        { "next without pages", NextPage(1, 0), kStay },
        { "previous without pages", PreviousPage(1, 0), kStay },
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(c.step, c.expected) << c.what;
}

TEST(PageStep, GoesToTheTypedPageReadByTheAtoiRule)
{
    // Text is read the way atoi reads it: blanks skipped, an optional sign, then digits up to the
    // first other character. So "2nd" gives 2, and "abc" gives 0, which is refused at the first
    // end. Text that is empty or only blanks leaves the page as it is.
    const StepCase cases[] = {
        { "a page", GoToPage("3", 5), Show(3) },
        { "the last", GoToPage("5", 5), Show(5) },
        { "leading blanks", GoToPage("  4", 5), Show(4) },
        { "a sign", GoToPage("+2", 5), Show(2) },
        { "digits then text", GoToPage("2nd", 5), Show(2) },
        { "beyond the end", GoToPage("6", 5), kLastEnd },
        { "zero", GoToPage("0", 5), kFirstEnd },
        { "negative", GoToPage("-1", 5), kFirstEnd },
        { "no number reads as 0", GoToPage("abc", 5), kFirstEnd },
        // 65539 would be 3 as a 16-bit number, -65535 would be 1.
        { "beyond 16 bits", GoToPage("65539", 5), kLastEnd },
        { "below 16 bits", GoToPage("-65535", 5), kFirstEnd },
        { "beyond 32 bits", GoToPage("99999999999", 5), kLastEnd },
        { "nothing typed", GoToPage("", 5), kStay },
        { "only blanks", GoToPage(" \t", 5), kStay },
        { "without pages", GoToPage("1", 0), kStay },
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(c.step, c.expected) << c.what;
}

} // namespace
