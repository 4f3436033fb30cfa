// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/SectionLayouts.h"

#include "skin/description/IniFile.h"

namespace {

using K = FieldKind;

// Windows' profile reader returns at most 2047 characters of a value, and
// so does the viewer's.
constexpr int kLongestProfileValue = static_cast<int>(CIniFile::kLongestValue);
// The limit for split sections, as LongestValue chooses; values read whole may run to the profile
// limit instead.
constexpr int kLongestSplitValue = 255;

// Layouts of one field, for the sections whose value is read whole.
constexpr FieldLayout kFile[] = { { "file", K::File } };
constexpr FieldLayout kColor[] = { { "colour", K::Color } };
// The four edges of the image viewer's rectangle in [CONTROL].
constexpr FieldLayout kRectangle[]
    = { { "left", K::Integer }, { "top", K::Integer }, { "right", K::Integer }, { "bottom", K::Integer } };
constexpr FieldLayout kIcon[] = {
    { "file", K::File },
    { "left", K::Integer },
    { "top", K::Integer },
    { "right", K::Integer },
    { "bottom", K::Integer },
};
// Shared by BUTTONINFO and TASKBARBUTTON. As a TFlag, "two-image" reads true only when the field
// starts with a capital T.
constexpr FieldLayout kButton[]
    = { { "name", K::Name }, { "file", K::File }, { "left", K::Integer }, { "top", K::Integer },
          { "right", K::Integer }, { "bottom", K::Integer }, { "tooltip", K::Text }, { "two-image", K::TFlag } };
// A button's fields plus "checked", for OPTIONINFO and CHECKINFO; both flags are TFlags.
constexpr FieldLayout kToggle[] = {
    { "name", K::Name },
    { "file", K::File },
    { "left", K::Integer },
    { "top", K::Integer },
    { "right", K::Integer },
    { "bottom", K::Integer },
    { "tooltip", K::Text },
    { "two-image", K::TFlag },
    { "checked", K::TFlag },
};
// Orientation is a VFlag, so anything not starting with a capital V reads as horizontal.
constexpr FieldLayout kSlider[] = { { "name", K::Name }, { "channel file", K::File }, { "thumb file", K::File },
    { "active thumb file", K::File }, { "left", K::Integer }, { "top", K::Integer }, { "right", K::Integer },
    { "bottom", K::Integer }, { "orientation", K::VFlag }, { "position", K::Integer }, { "tooltip", K::Text } };
// The caption's first field is read and not used; it is a label entry.
constexpr FieldLayout kLabel[] = {
    { "name", K::Name },
    { "left", K::Integer },
    { "top", K::Integer },
    { "right", K::Integer },
    { "bottom", K::Integer },
    { "text", K::Text },
    { "font face", K::Text },
    { "font size", K::Integer },
    { "text colour", K::Color },
};
// "enabled" is a TrueFlag: only the exact text TRUE is true.
constexpr FieldLayout kEditBox[] = { { "name", K::Name }, { "left", K::Integer }, { "top", K::Integer },
    { "right", K::Integer }, { "bottom", K::Integer }, { "background colour", K::Color }, { "text colour", K::Color },
    { "border colour", K::Color }, { "enabled", K::TrueFlag } };
// Sixteen fields, so CheckFields reports a list box value with fewer, naming the first absent one.
constexpr FieldLayout kListBox[] = {
    { "name", K::Name },
    { "left", K::Integer },
    { "top", K::Integer },
    { "right", K::Integer },
    { "bottom", K::Integer },
    { "background colour", K::Color },
    { "text colour", K::Color },
    { "selected background colour", K::Color },
    { "selected text colour", K::Color },
    { "scroll track file", K::File },
    { "up arrow file", K::File },
    { "up arrow pressed file", K::File },
    { "down arrow file", K::File },
    { "down arrow pressed file", K::File },
    { "thumb file", K::File },
    { "thumb pressed file", K::File },
};
// Twenty fields, all of which must fit within the 255 characters the field splitter holds.
constexpr FieldLayout kComboBox[]
    = { { "name", K::Name }, { "left", K::Integer }, { "top", K::Integer }, { "right", K::Integer },
          { "bottom", K::Integer }, { "button file", K::File }, { "edit background colour", K::Color },
          { "edit text colour", K::Color }, { "edit border colour", K::Color }, { "list background colour", K::Color },
          { "list text colour", K::Color }, { "list selected background colour", K::Color },
          { "list selected text colour", K::Color }, { "scroll track file", K::File }, { "up arrow file", K::File },
          { "up arrow pressed file", K::File }, { "down arrow file", K::File }, { "down arrow pressed file", K::File },
          { "thumb file", K::File }, { "thumb pressed file", K::File } };

// split is false only for Screen, TRANSPARENT and FOCUS, whose values are one field and may be as
// long as the profile reader allows. The trailing text, given for Screen, TRANSPARENT, CONTROL and
// ICON, tells what goes wrong when that section is absent.
constexpr SectionLayout kSections[] = {
    { "Screen", "Main", kFile, false, "the window has no background and no shape" },
    { "TRANSPARENT", "COLOR", kColor, false, "the transparent colour of the skin shown before stays" },
    { "FOCUS", "COLOR", kColor, false },
    { "CONTROL", "CONTROL", kRectangle, true, "the image viewer stays where the skin shown before put it" },
    { "TASKBARBUTTON", "", kButton, true },
    { "ICON", "ICON", kIcon, true, "the icon of the skin shown before stays" },
    { "BUTTONINFO", "", kButton, true },
    { "SLIDERINFO", "", kSlider, true },
    { "OPTIONINFO", "", kToggle, true },
    { "CHECKINFO", "", kToggle, true },
    { "CAPTION", "CAPTION", kLabel, true },
    { "LABELINFO", "", kLabel, true },
    { "EDITBOXINFO", "", kEditBox, true },
    { "LISTBOXINFO", "", kListBox, true },
    { "COMBOBOXINFO", "", kComboBox, true },
};

} // namespace

// The span covers a static array, so it and the SectionLayout pointers taken from it stay valid
// for the whole run.
std::span<const SectionLayout> DescriptionSections()
{
    return kSections;
}

// For example, a 300-character BUTTONINFO value is over 255 and gets a length finding, while a
// Screen value is measured against the profile limit.
int LongestValue(const SectionLayout& section)
{
    return section.split ? kLongestSplitValue : kLongestProfileValue;
}
