// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/DescriptionEntries.h"

#include "controls/SectionEntries.h"
#include "skin/description/IniFile.h"

#include <cstddef>
#include <optional>

namespace {

// Windows reads the key names of a section into 16384 bytes, each name
// ended by a zero byte and the list by one more.
constexpr std::size_t kKeyNameBytes = 16384;

// A line break cannot be part of a value, so it tells an absent key apart
// from an empty value.
constexpr std::string_view kAbsent = "\n";

// The number that `name` is as "%d" writes it: 1 and up, no sign, no
// leading zero. Nothing for any other name.
std::optional<int> KeyNumber(const std::string& name)
{
    if (name.empty() || name.size() > 9 || name.front() == '0')
        return std::nullopt;
    int number = 0;
    for (const char c : name) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

void ReadSingleEntry(
    const CIniFile& ini, const SectionLayout& section, std::vector<DescribedEntry>& entries, SkinFindings& findings)
{
    const std::string value = ini.GetString(section.name, section.key, kAbsent);
    const std::string key(section.key);
    if (value == kAbsent || value.empty()) {
        if (!section.withoutValue.empty()) {
            findings.push_back({ std::string(section.name), key, "",
                std::string(value.empty() ? "empty value: " : "missing: ") + std::string(section.withoutValue) });
        } else if (value.empty()) {
            findings.push_back({ std::string(section.name), key, "", "empty value: the entry is skipped" });
        }
        return;
    }
    entries.push_back({ &section, key, value, 0, 0, ini.GetStoredLength(section.name, key) });
}

void ReadNumberedEntries(
    const CIniFile& ini, const SectionLayout& section, std::vector<DescribedEntry>& entries, SkinFindings& findings)
{
    const std::string name(section.name);
    std::vector<std::string> keys;
    ini.GetKeyNames(section.name, keys);
    const int count = static_cast<int>(keys.size());

    std::size_t nameBytes = 1;
    for (const std::string& key : keys)
        nameBytes += key.size() + 1;
    if (nameBytes > kKeyNameBytes) {
        findings.push_back({ name, "", "",
            "the key names take " + std::to_string(nameBytes) + " bytes; Windows reads " + std::to_string(kKeyNameBytes)
                + " and loses the keys beyond" });
    }

    std::vector<bool> present(keys.size() + 1, false);
    for (const std::string& key : keys) {
        const std::optional<int> number = KeyNumber(key);
        if (!number)
            findings.push_back({ name, key, "", "not a key number (1, 2, 3, ...): counted, but never read" });
        else if (*number > count)
            findings.push_back(
                { name, key, "", "beyond the " + std::to_string(count) + " keys of the section: never read" });
        else
            present[static_cast<std::size_t>(*number)] = true;
    }

    // The entries exactly as the viewer's reader scans them.
    const std::vector<NumberedEntry> read = ReadNumberedSection(ini, section.name);
    std::vector<bool> built(keys.size() + 1, false);
    for (const NumberedEntry& entry : read)
        built[static_cast<std::size_t>(entry.index + 1)] = true;
    for (int number = 1; number <= count; ++number) {
        if (!built[static_cast<std::size_t>(number)]) {
            findings.push_back({ name, std::to_string(number), "",
                present[static_cast<std::size_t>(number)] ? "empty value: the entry is skipped"
                                                          : "missing: the section's numbering has a gap here" });
        }
    }
    // Notifications and commands find a control by its place in the list,
    // which after a gap is no longer its number; labels and the notifier's
    // buttons are found by name.
    const bool foundByPlace = section.name != "LABELINFO" && section.name != "TASKBARBUTTON";
    int shift = 0;
    for (std::size_t position = 0; position < read.size(); ++position) {
        const NumberedEntry& entry = read[position];
        const std::string key = std::to_string(entry.index + 1);
        if (foundByPlace && entry.index - static_cast<int>(position) != shift) {
            shift = entry.index - static_cast<int>(position);
            findings.push_back({ name, key, "",
                "read as control " + std::to_string(position + 1) + " of the section but numbered " + key
                    + ", and the entries after it shifted alike: clicks and commands reach the wrong controls "
                      "(number the keys 1 to N without gaps)" });
        }
        entries.push_back({ &section, key, entry.value, entry.index, static_cast<int>(position),
            ini.GetStoredLength(section.name, key) });
    }
}

} // namespace

std::vector<DescribedEntry> ReadDescribedEntries(const CIniFile& ini, SkinFindings& findings)
{
    std::vector<DescribedEntry> entries;
    for (const SectionLayout& section : DescriptionSections()) {
        if (section.IsNumbered())
            ReadNumberedEntries(ini, section, entries, findings);
        else
            ReadSingleEntry(ini, section, entries, findings);
    }
    return entries;
}
