// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/description/FileFilter.h"

#include <vector>

namespace {

// Drops spaces and tabs at both ends; text of blanks only gives an empty view.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The parts of `text` between the separators `separator`.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    // Yields one more part than there are separators: "a|b|" gives "a", "b" and an empty last
    // part, which QtFileFilter reads as the list's end.
    for (;;) {
        const auto end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return parts;
        text.remove_prefix(end + 1);
    }
}

// "*.a;*.b" as "*.a *.b"; empty when no pattern is there.
std::string QtPatterns(std::string_view patterns)
{
    std::string result;
    for (std::string_view pattern : Split(patterns, ';')) {
        pattern = Trimmed(pattern);
        // Blank patterns, as in "*.a;;*.b", are skipped rather than written as empty words.
        if (pattern.empty())
            continue;
        if (!result.empty())
            result += ' ';
        result += pattern == "*.*" ? "*" : pattern;
    }
    return result;
}

} // namespace

std::string QtFileFilter(std::string_view filter)
{
    const std::vector<std::string_view> parts = Split(filter, '|');
    std::string result;
    // Steps by pairs, so a description with no pattern part after it is dropped. For "Skin
    // Packages (*.zip, *.skn)|*.zip;*.skn||" the first pair gives "Skin Packages (*.zip, *.skn)
    // (*.zip *.skn)" and the empty third part stops the loop.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() || parts[i + 1].empty())
            break;
        const std::string patterns = QtPatterns(parts[i + 1]);
        if (patterns.empty())
            continue;
        if (!result.empty())
            result += ";;";
        result.append(parts[i]).append(" (").append(patterns).append(")");
    }
    return result;
}
