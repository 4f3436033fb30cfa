// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/NameRules.h"

#include "app/ViewerCommand.h"
#include "base/AsciiText.h"
#include "checker/EditDistance.h"
#include "skin/description/SkinFields.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace {

// The only names CheckNames accepts as first field in SLIDERINFO and TASKBARBUTTON; any other
// first field in those sections gets a finding.
constexpr std::string_view kSliderNames[] = { "SLIDER_PROGRESS" };
constexpr std::string_view kTaskbarButtonNames[] = { "TASKBUTTON_EXIT" };

// A control that the viewer's commands reach by its zero-based position in the list of its kind;
// role is the text the missing-control finding ends with.
struct RequiredControl {
    std::string_view section;
    int position;
    std::string_view role;
};
// Each row is checked on its own, so a skin with no edit boxes at all gets six findings, one per
// position.
constexpr RequiredControl kRequiredControls[] = {
    { "EDITBOXINFO", 0, "edit box 0, the file to split" },
    { "EDITBOXINFO", 1, "edit box 1, the split page or the saved width" },
    { "EDITBOXINFO", 2, "edit box 2, the saved height" },
    { "EDITBOXINFO", 3, "edit box 3, the page counter" },
    { "EDITBOXINFO", 4, "edit box 4, the page count" },
    { "EDITBOXINFO", 5, "edit box 5, the page to go to" },
    { "COMBOBOXINFO", 0, "combo box 0, the save format" },
    { "LISTBOXINFO", 0, "list box 0, the added files" },
};

// The names the viewer reacts to in `section`; empty for a section whose
// names nobody dispatches on.
std::span<const std::string_view> HandledNames(std::string_view section)
{
    // Sections not listed here give an empty span, which CheckNames takes as leaving the section
    // unchecked.
    if (section == "BUTTONINFO")
        return kButtonCommandNames;
    if (section == "SLIDERINFO")
        return kSliderNames;
    if (section == "TASKBARBUTTON")
        return kTaskbarButtonNames;
    return {};
}

// A case-only mismatch is tried first because NearestName counts case: "slider_progress" is far
// more than three edits from "SLIDER_PROGRESS", yet here it is reported with the exact spelling.
std::string NameMessage(std::string_view name, std::span<const std::string_view> handled)
{
    const std::string quoted = Quoted(name);
    for (const std::string_view known : handled) {
        if (EqualsIgnoringCase(name, known))
            return quoted + ": no command handles this name; names are case-sensitive: \"" + std::string(known) + "\"";
    }
    std::string message = quoted + ": no command handles this name";
    // A suggestion appears only within three edits; "SLIDER_PROGRES" is one deletion from
    // "SLIDER_PROGRESS" and gets "did you mean".
    if (const std::optional<std::size_t> nearest = NearestName(name, handled))
        message += "; did you mean \"" + std::string(handled[*nearest]) + "\"?";
    return message;
}

} // namespace

void CheckNames(const std::vector<DescribedEntry>& entries, SkinFindings& findings)
{
    for (const DescribedEntry& entry : entries) {
        const std::span<const std::string_view> handled = HandledNames(entry.section->name);
        if (handled.empty())
            continue;
        // ExtractToken takes the first comma-separated field off `rest`, so it works on a copy and
        // the entry's value stays whole.
        std::string rest = entry.value;
        const std::string name = ExtractToken(rest);
        // An exact, case-sensitive match means the name is handled and nothing is reported.
        if (std::find(handled.begin(), handled.end(), name) == handled.end())
            findings.push_back({ std::string(entry.section->name), entry.key, "name", NameMessage(name, handled) });
    }
}

void CheckRequiredControls(const std::vector<DescribedEntry>& entries, SkinFindings& findings)
{
    for (const RequiredControl& required : kRequiredControls) {
        const bool given = std::any_of(entries.begin(), entries.end(), [&](const DescribedEntry& entry) {
            // The match goes by position in the list, not by key number, so a skipped or
            // renumbered key still counts as long as the control lands at that place.
            return entry.section->name == required.section && entry.position == required.position;
        });
        if (!given) {
            // The key is reported one-based, so position 3 appears as key "4"; the field name is
            // empty because the whole entry is absent.
            findings.push_back({ std::string(required.section), std::to_string(required.position + 1), "",
                "missing: the viewer's commands need " + std::string(required.role) });
        }
    }
}
