// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifier/PageHelperLine.h"

#include <charconv>

namespace {

constexpr std::string_view kWindow = "window ";
constexpr std::string_view kMessage = "message ";

} // namespace

std::string WindowLine(uint64_t window)
{
    return std::string(kWindow) + std::to_string(window) + "\n";
}

std::string MessageLine(int message)
{
    return std::string(kMessage) + std::to_string(message) + "\n";
}

std::optional<PageHelperLine> ParsePageHelperLine(std::string_view line)
{
    // Every trailing '\n' and '\r' goes, so "window 7\r\n" parses as "window 7" does, and the
    // lines WindowLine and MessageLine write read back.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    PageHelperLine parsed {};
    if (line.starts_with(kWindow)) {
        parsed.kind = PageHelperLine::Kind::Window;
        line.remove_prefix(kWindow.size());
    } else if (line.starts_with(kMessage)) {
        parsed.kind = PageHelperLine::Kind::Message;
        line.remove_prefix(kMessage.size());
    } else {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), parsed.value);
    // The rest must be a whole unsigned number and nothing else: "message 12x", "window " and
    // "window -3" fail, as does a value beyond uint64_t; 0 is refused too, so "window 0" gives
    // nullopt.
    if (error != std::errc() || end != line.data() + line.size() || line.empty() || parsed.value == 0)
        return std::nullopt;
    return parsed;
}
