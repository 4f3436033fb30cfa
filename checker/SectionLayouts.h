// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

// What the fields of each description section are, as the viewer's readers
// take them off a value, so that the rules can name a field and know how it
// is read.

enum class FieldKind {
    Name, // a control's name, which the viewer may react to
    Text, // shown as it is (tooltips, label texts, font faces)
    File, // a bitmap file in the skin folder
    Integer, // read as atoi reads: a rectangle edge, a font size, a position
    Color, // 0xRRGGBB or decimal
    TFlag, // true when it starts with a capital T
    VFlag, // vertical when it starts with a capital V
    TrueFlag, // true only when it is exactly TRUE
};

struct FieldLayout {
    std::string_view name;
    FieldKind kind;
};

struct SectionLayout {
    std::string_view name;
    // The one key of a single-entry section; empty for a numbered section,
    // whose keys are 1 to N.
    std::string_view key;
    std::span<const FieldLayout> fields;
    // The value is taken apart field by field. On Windows the splitter
    // copies what is left of a value into 256 bytes, so such a value holds
    // at most 255 characters; a value read whole holds 2047.
    bool split;
    // What the viewer is left with when a single-entry section gives no
    // value; empty when that is as good as any value.
    std::string_view withoutValue = {};

    bool IsNumbered() const { return key.empty(); }
};

// Every section the viewer reads, in the order its readers run.
std::span<const SectionLayout> DescriptionSections();

// The longest value that `section` reads without cutting it on Windows.
int LongestValue(const SectionLayout& section);
