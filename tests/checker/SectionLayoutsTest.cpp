// SPDX-License-Identifier: GPL-3.0-or-later
// The checker's layouts of the control sections and the viewer's parsers
// of them describe the same fields in the same order: a value made of a
// different mark for each field of a layout, parsed as the viewer parses
// it, gives each mark back under that field's name.

#include "checker/SectionLayouts.h"
#include "controls/SectionEntries.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

// What a parse made of each field, by the layouts' field names.
using Fields = std::map<std::string, std::string>;

std::string Flag(bool set)
{
    return set ? "set" : "clear";
}

void AddRect(Fields& fields, const PixelRect& rect)
{
    fields["left"] = std::to_string(rect.x);
    fields["top"] = std::to_string(rect.y);
    fields["right"] = std::to_string(rect.Right());
    fields["bottom"] = std::to_string(rect.Bottom());
}

void AddButton(Fields& fields, const ButtonEntry& entry)
{
    fields["name"] = entry.name;
    fields["file"] = entry.file;
    AddRect(fields, entry.rect);
    fields["tooltip"] = entry.tip;
    fields["two-image"] = Flag(entry.twoImage);
}

void AddListColors(Fields& fields, const ListColors& colors, const std::string& prefix)
{
    fields[prefix + "background colour"] = std::to_string(colors.background);
    fields[prefix + "text colour"] = std::to_string(colors.text);
    fields[prefix + "selected background colour"] = std::to_string(colors.selectedBackground);
    fields[prefix + "selected text colour"] = std::to_string(colors.selectedText);
}

void AddScrollBar(Fields& fields, const ScrollBarFiles& files)
{
    fields["scroll track file"] = files.track;
    fields["up arrow file"] = files.up;
    fields["up arrow pressed file"] = files.upPressed;
    fields["down arrow file"] = files.down;
    fields["down arrow pressed file"] = files.downPressed;
    fields["thumb file"] = files.thumb;
    fields["thumb pressed file"] = files.thumbPressed;
}

// The viewer's parser of each control section, its result by field name.
const std::map<std::string_view, std::function<Fields(std::string)>>& Parsers()
{
    static const std::map<std::string_view, std::function<Fields(std::string)>> parsers = [] {
        const auto button = [](std::string value) {
            Fields fields;
            AddButton(fields, ParseButtonEntry(std::move(value)));
            return fields;
        };
        const auto toggle = [](std::string value) {
            const ToggleEntry entry = ParseToggleEntry(std::move(value));
            Fields fields;
            AddButton(fields, entry);
            fields["checked"] = Flag(entry.checked);
            return fields;
        };
        const auto label = [](std::string value) {
            const LabelEntry entry = ParseLabelEntry(std::move(value));
            Fields fields { { "name", entry.name }, { "text", entry.text }, { "font face", entry.fontFace },
                { "font size", std::to_string(entry.fontSize) }, { "text colour", std::to_string(entry.textColor) } };
            AddRect(fields, entry.rect);
            return fields;
        };
        std::map<std::string_view, std::function<Fields(std::string)>> all { { "TASKBARBUTTON", button },
            { "BUTTONINFO", button }, { "OPTIONINFO", toggle }, { "CHECKINFO", toggle }, { "CAPTION", label },
            { "LABELINFO", label } };
        all["SLIDERINFO"] = [](std::string value) {
            const SliderEntry entry = ParseSliderEntry(std::move(value));
            Fields fields { { "name", entry.name }, { "channel file", entry.channelFile },
                { "thumb file", entry.thumbFile }, { "active thumb file", entry.activeThumbFile },
                { "orientation", Flag(entry.vertical) }, { "position", std::to_string(entry.position) },
                { "tooltip", entry.tip } };
            AddRect(fields, entry.rect);
            return fields;
        };
        all["EDITBOXINFO"] = [](std::string value) {
            const EditBoxEntry entry = ParseEditBoxEntry(std::move(value));
            Fields fields { { "name", entry.name }, { "background colour", std::to_string(entry.background) },
                { "text colour", std::to_string(entry.text) }, { "border colour", std::to_string(entry.border) },
                { "enabled", Flag(entry.enabled) } };
            AddRect(fields, entry.rect);
            return fields;
        };
        all["LISTBOXINFO"] = [](std::string value) {
            const ListBoxEntry entry = ParseListBoxEntry(std::move(value));
            Fields fields { { "name", entry.name } };
            AddRect(fields, entry.rect);
            AddListColors(fields, entry.colors, "");
            AddScrollBar(fields, entry.scrollBar);
            return fields;
        };
        all["COMBOBOXINFO"] = [](std::string value) {
            const ComboBoxEntry entry = ParseComboBoxEntry(std::move(value));
            Fields fields { { "name", entry.name }, { "button file", entry.buttonFile },
                { "edit background colour", std::to_string(entry.editBackground) },
                { "edit text colour", std::to_string(entry.editText) },
                { "edit border colour", std::to_string(entry.editBorder) } };
            AddRect(fields, entry.rect);
            AddListColors(fields, entry.list, "list ");
            AddScrollBar(fields, entry.scrollBar);
            return fields;
        };
        return all;
    }();
    return parsers;
}

// A mark for field `index` of its kind, and what the parse should make of
// it. Numbers grow with the index, so that every rectangle has a size;
// flags alternate, so that two flags swapped are seen.
std::pair<std::string, std::string> Mark(FieldKind kind, int index)
{
    const std::string number = std::to_string(100 + 10 * index);
    const bool set = index % 2 == 0;
    switch (kind) {
    case FieldKind::Integer:
        return { number, number };
    case FieldKind::Color:
        return { number, std::to_string(StringToColor(number)) };
    case FieldKind::TFlag:
        return { set ? "T" : "F", Flag(set) };
    case FieldKind::VFlag:
        return { set ? "V" : "H", Flag(set) };
    case FieldKind::TrueFlag:
        return { set ? "TRUE" : "FALSE", Flag(set) };
    case FieldKind::File:
        return { "file" + number + ".bmp", "file" + number + ".bmp" };
    default:
        return { "text" + number, "text" + number };
    }
}

TEST(SectionLayouts, EachControlSectionsFieldsAreWhereTheViewerReadsThem)
{
    int checked = 0;
    for (const SectionLayout& section : DescriptionSections()) {
        // The single-value sections before the controls (the background,
        // the transparent colour, the viewer's and the icon's places) are
        // read by the dialog itself.
        if (!section.split || section.name == "CONTROL" || section.name == "ICON")
            continue;
        SCOPED_TRACE(std::string(section.name));
        const auto parser = Parsers().find(section.name);
        ASSERT_NE(parser, Parsers().end()) << "no parser of the viewer's is tied to this section";
        std::string value;
        Fields expected;
        for (size_t i = 0; i < section.fields.size(); ++i) {
            const auto [mark, parsed] = Mark(section.fields[i].kind, static_cast<int>(i));
            value += (i ? "," : "") + mark;
            expected[std::string(section.fields[i].name)] = parsed;
        }
        EXPECT_EQ(parser->second(value), expected) << value;
        ++checked;
    }
    EXPECT_EQ(checked, static_cast<int>(Parsers().size())) << "every parser's section has a layout";
}

} // namespace
