// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One thing wrong with a skin, said where an author looks for it: the
// section, the key and the field of the description. Files the description
// does not name (the notifier's picture) stand in the section's place;
// what concerns a whole section has no key, a whole value no field.
struct SkinFinding {
    std::string section;
    std::string key;
    std::string field;
    std::string message;
    friend bool operator==(const SkinFinding&, const SkinFinding&) = default;
};

using SkinFindings = std::vector<SkinFinding>;

// "[SECTION] key, field: message", the parts that are empty left out.
// A section or key name too long to read whole is shortened.
std::string FormatFinding(const SkinFinding& finding);

// `text` in double quotes for a message; text too long to read whole is
// shortened, so that a value of a million characters gives a short line.
std::string Quoted(std::string_view text);
