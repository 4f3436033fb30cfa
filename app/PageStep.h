// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The paging commands' arithmetic: which page a command shows and what it
// tells the user. The page counter always names the page shown, and no
// page outside 1 to the page count is ever asked for: a step past either
// end shows nothing new and says which end was reached. Without pages
// (nothing open, or a file that could not be read) no command pages.

inline constexpr std::string_view kLastPageMessage = "The page is a last one!";
inline constexpr std::string_view kFirstPageMessage = "Already first page!";

struct PageStep {
    // The page to show in the fitted view, which the counter then names;
    // 0: the page shown and the counter stay as they are.
    int page = 0;
    // Told to the user after the page is shown; empty: nothing.
    std::string_view message;

    friend bool operator==(const PageStep&, const PageStep&) = default;
};

PageStep FirstPage(int pageCount);
PageStep LastPage(int pageCount);
PageStep NextPage(int current, int pageCount);
// On the first page, that page is shown again, fitted, with the message.
PageStep PreviousPage(int current, int pageCount);
// The page typed by the user, read by the atoi rule; blank text goes
// nowhere and says nothing.
PageStep GoToPage(std::string_view typed, int pageCount);
