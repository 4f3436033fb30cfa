// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PageStep.h"

#include "base/AsciiText.h"

PageStep FirstPage(int pageCount)
{
    if (pageCount < 1)
        return {};
    return { 1, {} };
}

PageStep LastPage(int pageCount)
{
    if (pageCount < 1)
        return {};
    return { pageCount, {} };
}

PageStep NextPage(int current, int pageCount)
{
    if (pageCount < 1)
        return {};
    if (current < 1)
        return { 1, {} };
    if (current < pageCount)
        return { current + 1, {} };
    // Beyond the end only when the file lost pages since it was counted:
    // the counter comes back to the last page there is.
    return { current > pageCount ? pageCount : 0, kLastPageMessage };
}

PageStep PreviousPage(int current, int pageCount)
{
    if (pageCount < 1)
        return {};
    if (current > pageCount)
        return { pageCount, kLastPageMessage };
    if (current < 1)
        return { 0, kFirstPageMessage };
    if (current == 1)
        return { 1, kFirstPageMessage };
    return { current - 1, {} };
}

PageStep GoToPage(std::string_view typed, int pageCount)
{
    if (pageCount < 1 || typed.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos)
        return {};
    // Read in full before any narrowing, so that no number wraps into range.
    const int page = AtoI(typed);
    if (page < 1)
        return { 0, kFirstPageMessage };
    if (page > pageCount)
        return { 0, kLastPageMessage };
    return { page, {} };
}
