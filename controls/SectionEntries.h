// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ColorRef.h"
#include "skin/description/SkinFields.h"

#include <string>
#include <string_view>
#include <vector>

class CIniFile;

// The entries of the numbered control sections, their fields taken off in
// the order the description gives them. File fields stay as written: the
// reader resolves them against the skin folder. A value with fewer fields
// than its kind has repeats its last field (see ExtractToken), so the
// missing fields read as that text.

// One non-empty entry of a numbered section: keys 1 to N are read, N being
// the number of keys the section has; the control built from it gets
// `index`, key number - 1.
struct NumberedEntry {
    int index = 0;
    std::string value;
};

// The entries of `section` in key order; absent keys and empty values are
// skipped without ending the scan.
std::vector<NumberedEntry> ReadNumberedSection(const CIniFile& ini, std::string_view section);

// BUTTONINFO and TASKBARBUTTON.
struct ButtonEntry {
    std::string name;
    std::string file; // the four-frame strip
    PixelRect rect;
    std::string tip;
    bool twoImage = false;
};
ButtonEntry ParseButtonEntry(std::string value);

// OPTIONINFO and CHECKINFO: a button entry and the initial checked flag.
struct ToggleEntry : ButtonEntry {
    bool checked = false;
};
ToggleEntry ParseToggleEntry(std::string value);

// SLIDERINFO. Only the rectangle's top-left corner counts: the slider takes
// the size of its bitmaps.
struct SliderEntry {
    std::string name;
    std::string channelFile;
    std::string thumbFile;
    std::string activeThumbFile;
    PixelRect rect;
    bool vertical = false;
    int position = 0;
    std::string tip;
};
SliderEntry ParseSliderEntry(std::string value);

// LABELINFO, and the CAPTION value, whose first field is read into `name`
// and not used.
struct LabelEntry {
    std::string name;
    PixelRect rect;
    std::string text;
    std::string fontFace;
    int fontSize = 0;
    COLORREF textColor = kNoColor;
};
LabelEntry ParseLabelEntry(std::string value);

// EDITBOXINFO.
struct EditBoxEntry {
    std::string name;
    PixelRect rect;
    COLORREF background = kNoColor;
    COLORREF text = kNoColor;
    COLORREF border = kNoColor;
    bool enabled = false;
};
EditBoxEntry ParseEditBoxEntry(std::string value);

// The seven bitmaps of a list's scroll bar, in the order the description
// gives them.
struct ScrollBarFiles {
    std::string track;
    std::string up;
    std::string upPressed;
    std::string down;
    std::string downPressed;
    std::string thumb;
    std::string thumbPressed;
};

// The colours of a list: its rows and its selected row.
struct ListColors {
    COLORREF background = kNoColor;
    COLORREF text = kNoColor;
    COLORREF selectedBackground = kNoColor;
    COLORREF selectedText = kNoColor;
};

// LISTBOXINFO.
struct ListBoxEntry {
    std::string name;
    PixelRect rect;
    ListColors colors;
    ScrollBarFiles scrollBar;
};
ListBoxEntry ParseListBoxEntry(std::string value);

// COMBOBOXINFO. The rectangle holds the whole combo box with its list; the
// drop-down button's strip also sizes the parts.
struct ComboBoxEntry {
    std::string name;
    PixelRect rect;
    std::string buttonFile;
    COLORREF editBackground = kNoColor;
    COLORREF editText = kNoColor;
    COLORREF editBorder = kNoColor;
    ListColors list;
    ScrollBarFiles scrollBar;
};
ComboBoxEntry ParseComboBoxEntry(std::string value);
