// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/UnreadRules.h"

#include "base/AsciiText.h"
#include "checker/EditDistance.h"
#include "checker/SectionLayouts.h"
#include "skin/description/IniFile.h"

#include <algorithm>
#include <vector>

namespace {

std::string NotRead(std::string_view what, std::string_view name, const std::vector<std::string_view>& known)
{
    // Candidates and the name are compared upper-cased, so a suggestion ignores letter case, but
    // the message names the candidate as the layout spells it; NearestName's index matches known's
    // order.
    std::vector<std::string> uppered;
    for (const std::string_view candidate : known)
        uppered.push_back(AsciiUppered(candidate));
    std::string message = "no reader reads this " + std::string(what);
    const std::optional<std::size_t> nearest
        = NearestName(AsciiUppered(name), std::vector<std::string_view>(uppered.begin(), uppered.end()));
    if (nearest)
        message += "; did you mean " + std::string(known[*nearest]) + "?";
    return message;
}

} // namespace

void CheckUnreadNames(const CIniFile& ini, SkinFindings& findings)
{
    std::vector<std::string_view> sectionNames;
    for (const SectionLayout& section : DescriptionSections())
        sectionNames.push_back(section.name);

    // Each section in the description is matched against the layouts without regard to case; an
    // unmatched one gives one finding for the whole section, and its keys are not looked at.
    for (const std::string& name : ini.GetSectionNames()) {
        const auto section = std::find_if(DescriptionSections().begin(), DescriptionSections().end(),
            [&](const SectionLayout& layout) { return EqualsIgnoringCase(layout.name, name); });
        if (section == DescriptionSections().end()) {
            findings.push_back({ name, "", "", NotRead("section", name, sectionNames) });
            continue;
        }
        if (section->IsNumbered())
            continue; // every key counts; DescriptionEntries tells which are read
        std::vector<std::string> keys;
        ini.GetKeyNames(name, keys);
        // In a single-entry section any key other than its one key is reported under the layout's
        // spelling of the section, with that one key as the only suggestion.
        for (const std::string& key : keys) {
            if (!EqualsIgnoringCase(key, section->key))
                findings.push_back({ std::string(section->name), key, "", NotRead("key", key, { section->key }) });
        }
    }
}
