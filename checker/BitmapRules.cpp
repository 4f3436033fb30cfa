// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/BitmapRules.h"

#include "checker/FieldRules.h"
#include "controls/SectionEntries.h"
#include "controls/StripFrames.h"

#include <algorithm>
#include <optional>

namespace {

// What is wrong with the file `field` names; "" when it loads.
std::string FileProblem(const std::string& field, const BitmapFacts& facts)
{
    // Each status has its own message. A Missing file with an empty field means no name was
    // written at all, so there is nothing to quote.
    switch (facts.status) {
    case BitmapStatus::Loaded:
        return "";
    case BitmapStatus::Missing:
        return field.empty() ? "no file named" : Quoted(field) + " is missing";
    case BitmapStatus::Outside:
        return Quoted(field) + " lies outside the skin folder: the viewer reads only the skin's own files";
    case BitmapStatus::NotBitmap:
        return Quoted(field) + " is not a Windows bitmap";
    case BitmapStatus::Unreadable:
        return Quoted(field) + " cannot be read: the bitmap is damaged or of a kind the viewer does not read";
    }
    // Reached only for a status outside the listed cases. It gives "", so such a file raises no
    // finding.
    return "";
}

const DescribedEntry* FindEntry(const std::vector<DescribedEntry>& entries, std::string_view section)
{
    // A linear search that returns the first entry whose section name matches exactly, case
    // included. The pointer is into `entries` and stays valid only while that vector is unchanged.
    const auto found = std::find_if(
        entries.begin(), entries.end(), [&](const DescribedEntry& entry) { return entry.section->name == section; });
    return found == entries.end() ? nullptr : &*found;
}

// A strip of four frames side by side; `button`, when given, is the
// rectangle each frame is stretched over.
void CheckStrip(const DescribedEntry& entry, std::string_view field, const std::string& file,
    const std::optional<PixelRect>& button, CSkinBitmaps& bitmaps, SkinFindings& findings)
{
    const BitmapFacts facts = bitmaps.Facts(file);
    // A strip that does not load is left alone here. Only the width and frames of a loaded bitmap
    // are checked.
    if (!facts.IsLoaded())
        return;
    const std::string section(entry.section->name);
    const PixelSize strip = facts.size;
    // A strip narrower than its frames would give frames 0 pixels wide: 3 / 4 = 0. So one finding
    // is filed, and the frame size check is skipped.
    if (strip.width < kStripFrames) {
        findings.push_back({ section, entry.key, std::string(field),
            "the strip is " + std::to_string(strip.width)
                + " pixels wide, narrower than its four frames: no "
                  "picture is shown" });
        return;
    }
    // This finding does not return, so the stretch check below still runs with the truncated frame
    // width. For example, a 130-pixel strip gives frames 32 wide, and the last 2 columns are
    // dropped.
    if (strip.width % kStripFrames != 0) {
        findings.push_back({ section, entry.key, std::string(field),
            "the strip is " + std::to_string(strip.width) + " pixels wide, not a multiple of 4: its frames are "
                + std::to_string(strip.width / kStripFrames) + " wide and the last "
                + std::to_string(strip.width % kStripFrames) + " columns are never shown" });
    }
    // Each frame keeps the strip's full height.
    const PixelSize frame { strip.width / kStripFrames, strip.height };
    // Compared only when a non-empty button rectangle was given. For example, a 128 x 24 strip has
    // 32 x 24 frames, and over a 40 x 24 button that is reported as stretched.
    if (button && !button->IsEmpty() && frame != button->Size()) {
        findings.push_back({ section, entry.key, std::string(field),
            "frames of " + std::to_string(frame.width) + " x " + std::to_string(frame.height)
                + " are stretched over the button's " + std::to_string(button->width) + " x "
                + std::to_string(button->height) });
    }
}

} // namespace

void CheckFileFields(const DescribedEntry& entry, CSkinBitmaps& bitmaps, SkinFindings& findings)
{
    // Values and layouts pair up by position. The loop stops at the shorter list, so fields beyond
    // either list are not checked.
    const std::vector<std::string> fields = EntryFields(entry);
    const auto& layouts = entry.section->fields;
    for (std::size_t i = 0; i < fields.size() && i < layouts.size(); ++i) {
        if (layouts[i].kind != FieldKind::File)
            continue;
        // The raw field text goes to Facts even when empty. FileProblem then reports "no file
        // named".
        const std::string problem = FileProblem(fields[i], bitmaps.Facts(fields[i]));
        if (!problem.empty())
            findings.push_back({ std::string(entry.section->name), entry.key, std::string(layouts[i].name), problem });
    }
}

void CheckStrips(const std::vector<DescribedEntry>& entries, CSkinBitmaps& bitmaps, SkinFindings& findings)
{
    // The four button sections share the layout that ParseButtonEntry reads. COMBOBOXINFO checks
    // only its button strip, and every other section is skipped.
    for (const DescribedEntry& entry : entries) {
        const std::string_view section = entry.section->name;
        if (section == "TASKBARBUTTON" || section == "BUTTONINFO" || section == "OPTIONINFO"
            || section == "CHECKINFO") {
            const ButtonEntry button = ParseButtonEntry(entry.value);
            CheckStrip(entry, "file", button.file, button.rect, bitmaps, findings);
        } else if (section == "COMBOBOXINFO") {
            // The drop-down button's frames size the parts; nothing is
            // stretched.
            CheckStrip(
                entry, "button file", ParseComboBoxEntry(entry.value).buttonFile, std::nullopt, bitmaps, findings);
        }
    }
}

// Checked whatever the description holds. The finding is filed under the file's name as its
// section, with no key and no field.
void CheckNotifierPicture(CSkinBitmaps& bitmaps, SkinFindings& findings)
{
    const std::string file(kNotifierPicture);
    const std::string problem = FileProblem(file, bitmaps.Facts(file));
    if (!problem.empty())
        findings.push_back({ file, "", "", problem + ": the notifier popup has no picture" });
}

void CheckWindowShape(const std::vector<DescribedEntry>& entries, const std::vector<PlacedControl>& placed,
    CSkinBitmaps& bitmaps, SkinFindings& findings)
{
    const DescribedEntry* screen = FindEntry(entries, "Screen");
    const DescribedEntry* transparent = FindEntry(entries, "TRANSPARENT");
    // Without both entries there is no shape to check, so nothing is reported.
    if (!screen || !transparent)
        return;
    const BitmapFacts background = bitmaps.Facts(screen->value);
    if (!background.IsLoaded())
        return;
    // The key colour is counted over the whole background first. If it is absent there, no control
    // can lie over it.
    const COLORREF key = StringToColor(transparent->value);
    const PixelRect whole { 0, 0, background.size.width, background.size.height };
    if (bitmaps.CountPixelsOfColor(screen->value, key, whole) == 0) {
        findings.push_back({ "TRANSPARENT", transparent->key, "colour",
            "the background has no pixel of this colour: nothing is cut out and the window is a plain "
            "rectangle" });
        return;
    }
    for (const PlacedControl& control : placed) {
        // Pictures are drawn on the background itself, and notifier buttons use the popup's
        // coordinates, so neither is measured against the window's background.
        if (control.kind != PlacedKind::Control && control.kind != PlacedKind::Viewer)
            continue;
        // Uses `covered`, not `reach`, so an open combo box list is not counted.
        const std::uint64_t hidden = bitmaps.CountPixelsOfColor(screen->value, key, control.covered);
        if (hidden > 0) {
            findings.push_back({ control.section, control.key, "rectangle",
                std::to_string(hidden)
                    + " of its pixels lie over the background's transparent colour, "
                      "cut out of the window: they are not shown" });
        }
    }
}
