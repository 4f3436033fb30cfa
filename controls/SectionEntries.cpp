// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SectionEntries.h"

#include "base/AsciiText.h"
#include "skin/description/IniFile.h"

namespace {

COLORREF ExtractColor(std::string& rest)
{
    // A colour is one field read through StringToColor; each call takes the next field off the
    // front of `rest`.
    return StringToColor(ExtractToken(rest));
}

ListColors ExtractListColors(std::string& rest)
{
    // The four calls run in the description's order, so swapping two of them would swap the
    // colours they fill.
    ListColors colors;
    colors.background = ExtractColor(rest);
    colors.text = ExtractColor(rest);
    colors.selectedBackground = ExtractColor(rest);
    colors.selectedText = ExtractColor(rest);
    return colors;
}

ScrollBarFiles ExtractScrollBarFiles(std::string& rest)
{
    ScrollBarFiles files;
    // The pointers name the seven members in the description's order, so the loop fills them from
    // consecutive fields, track first and thumbPressed last.
    for (std::string* file : { &files.track, &files.up, &files.upPressed, &files.down, &files.downPressed, &files.thumb,
             &files.thumbPressed })
        *file = ExtractToken(rest);
    return files;
}

// The fields that every button of the family starts with.
void ExtractButtonFields(std::string& rest, ButtonEntry& entry)
{
    entry.name = ExtractToken(rest);
    entry.file = ExtractToken(rest);
    entry.rect = ExtractRect(rest);
    entry.tip = ExtractToken(rest);
    entry.twoImage = IsTFlag(ExtractToken(rest));
}

} // namespace

std::vector<NumberedEntry> ReadNumberedSection(const CIniFile& ini, std::string_view section)
{
    std::vector<std::string> names;
    // Only the count of key names is used, not the names themselves: keys 1, 3 and 7 give N = 3,
    // so keys 1 to 3 are read, key 2 reads empty and is skipped, key 7 is never read, and the
    // entries get indices 0 and 2.
    ini.GetKeyNames(section, names);
    std::vector<NumberedEntry> entries;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string value = ini.GetString(section, std::to_string(i + 1), "");
        if (!value.empty())
            entries.push_back({ static_cast<int>(i), std::move(value) });
    }
    return entries;
}

ButtonEntry ParseButtonEntry(std::string value)
{
    ButtonEntry entry;
    // The value is a copy that is consumed field by field, so the caller's string stays whole.
    ExtractButtonFields(value, entry);
    return entry;
}

ToggleEntry ParseToggleEntry(std::string value)
{
    ToggleEntry entry;
    ExtractButtonFields(value, entry);
    // The checked flag is the field that comes after all the button fields.
    entry.checked = IsTFlag(ExtractToken(value));
    return entry;
}

SliderEntry ParseSliderEntry(std::string value)
{
    SliderEntry entry;
    entry.name = ExtractToken(value);
    entry.channelFile = ExtractToken(value);
    entry.thumbFile = ExtractToken(value);
    entry.activeThumbFile = ExtractToken(value);
    entry.rect = ExtractRect(value);
    entry.vertical = IsVFlag(ExtractToken(value));
    entry.position = AtoI(ExtractToken(value));
    entry.tip = ExtractToken(value);
    return entry;
}

LabelEntry ParseLabelEntry(std::string value)
{
    LabelEntry entry;
    entry.name = ExtractToken(value);
    entry.rect = ExtractRect(value);
    entry.text = ExtractToken(value);
    entry.fontFace = ExtractToken(value);
    entry.fontSize = AtoI(ExtractToken(value));
    entry.textColor = ExtractColor(value);
    return entry;
}

EditBoxEntry ParseEditBoxEntry(std::string value)
{
    EditBoxEntry entry;
    entry.name = ExtractToken(value);
    entry.rect = ExtractRect(value);
    entry.background = ExtractColor(value);
    entry.text = ExtractColor(value);
    entry.border = ExtractColor(value);
    entry.enabled = IsTrueFlag(ExtractToken(value));
    return entry;
}

ListBoxEntry ParseListBoxEntry(std::string value)
{
    ListBoxEntry entry;
    entry.name = ExtractToken(value);
    entry.rect = ExtractRect(value);
    entry.colors = ExtractListColors(value);
    // The scroll bar's seven files follow the list's four colours.
    entry.scrollBar = ExtractScrollBarFiles(value);
    return entry;
}

ComboBoxEntry ParseComboBoxEntry(std::string value)
{
    ComboBoxEntry entry;
    entry.name = ExtractToken(value);
    entry.rect = ExtractRect(value);
    entry.buttonFile = ExtractToken(value);
    // After the drop-down button's strip come the edit's three colours, then, as in a list box
    // entry, four list colours and seven scroll bar files.
    entry.editBackground = ExtractColor(value);
    entry.editText = ExtractColor(value);
    entry.editBorder = ExtractColor(value);
    entry.list = ExtractListColors(value);
    entry.scrollBar = ExtractScrollBarFiles(value);
    return entry;
}
