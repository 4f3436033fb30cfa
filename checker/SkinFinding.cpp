// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/SkinFinding.h"

namespace {

// What of a long name or text a line shows.
constexpr std::size_t kLongestShown = 60;

std::string Shortened(std::string_view text)
{
    // Up to 60 characters are kept whole; a 100-character key gives its first 60, then "... (100
    // characters)".
    if (text.size() <= kLongestShown)
        return std::string(text);
    return std::string(text.substr(0, kLongestShown)) + "... (" + std::to_string(text.size()) + " characters)";
}

} // namespace

std::string FormatFinding(const SkinFinding& finding)
{
    std::string place = "[" + Shortened(finding.section) + "]";
    if (!finding.key.empty())
        place += " " + Shortened(finding.key);
    // The field follows a key after ", " and follows the section directly after a space; it is
    // never shortened.
    if (!finding.field.empty())
        place += (finding.key.empty() ? " " : ", ") + finding.field;
    return place + ": " + finding.message;
}

std::string Quoted(std::string_view text)
{
    return "\"" + Shortened(text) + "\"";
}
