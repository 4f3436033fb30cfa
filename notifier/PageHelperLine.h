// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the notifier page's helper process tells skinview, one line each on
// its standard output: the window that shows the page ("window 4194307"),
// and each panel message as the page's control posts it ("message 1131").
// Lines of anything else (a library's chatter) are passed over.
struct PageHelperLine {
    enum class Kind { Window, Message };
    Kind kind;
    uint64_t value;
};

std::string WindowLine(uint64_t window);
std::string MessageLine(int message);
std::optional<PageHelperLine> ParsePageHelperLine(std::string_view line);
