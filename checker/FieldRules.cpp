// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/FieldRules.h"

#include "base/AsciiText.h"
#include "skin/description/SkinFields.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Decimal digits after an optional sign, white space around them allowed,
// as atoi would read the whole field.
bool IsWholeNumber(std::string_view text)
{
    text = TrimmedView(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    if (text.empty())
        return false;
    for (const char c : text) {
        if (!IsDigit(c))
            return false;
    }
    return true;
}

// The colour that `text` holds when all of it is a number, 0xRRGGBB in
// hexadecimal after 0x or in decimal; nothing when it is not one.
std::optional<std::uint64_t> ColorNumber(std::string_view text)
{
    text = TrimmedView(text);
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    if (hex)
        text.remove_prefix(2);
    if (text.empty())
        return std::nullopt;
    for (const char c : text) {
        if (hex ? !IsHexDigit(c) : !IsDigit(c))
            return std::nullopt;
    }
    // Leading zeros change nothing; more digits than a 32-bit number holds
    // are beyond every colour anyway.
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    if (text.size() > 10)
        return std::uint64_t { 0xFFFFFFFFFF };
    std::uint64_t number = 0;
    for (const char c : text) {
        const std::uint64_t digit = IsDigit(c) ? std::uint64_t(c - '0') : std::uint64_t(AsciiLower(c) - 'a' + 10);
        number = number * (hex ? 16 : 10) + digit;
    }
    return number;
}

// What is wrong with `field` read as `kind`; "" when nothing is.
std::string FieldProblem(FieldKind kind, const std::string& field)
{
    switch (kind) {
    case FieldKind::Integer:
        if (!IsWholeNumber(field))
            return Quoted(field) + " is not a whole number; it reads as " + std::to_string(AtoI(field));
        break;
    case FieldKind::Color: {
        if (field.empty())
            return "empty colour: it reads as no colour at all";
        const std::optional<std::uint64_t> number = ColorNumber(field);
        if (!number)
            return Quoted(field) + " is not a colour number (0xRRGGBB or decimal)";
        if (*number > 0xFFFFFF)
            return Quoted(field) + " is beyond 0xFFFFFF; the bits above are ignored";
        break;
    }
    case FieldKind::TFlag:
        if (!field.empty() && field.front() != 'T' && field.front() != 'F')
            return Quoted(field) + " reads as false: only a field that starts with a capital T is true";
        break;
    case FieldKind::VFlag:
        if (!field.empty() && field.front() != 'V' && field.front() != 'H')
            return Quoted(field) + " reads as horizontal: only a field that starts with a capital V is vertical";
        break;
    case FieldKind::TrueFlag:
        if (!field.empty() && field != "TRUE" && field != "FALSE")
            return Quoted(field) + " reads as false: only TRUE, in capitals, is true";
        break;
    case FieldKind::Name:
    case FieldKind::Text:
    case FieldKind::File:
        break;
    }
    return "";
}

// The number of the field in which character `at` of `value` lies.
std::size_t FieldAt(const std::string& value, std::size_t at)
{
    std::size_t field = 0;
    for (std::size_t i = 0; i < at && i < value.size(); ++i) {
        if (value[i] == ',')
            ++field;
    }
    return field;
}

void CheckLength(const DescribedEntry& entry, SkinFindings& findings)
{
    const SectionLayout& section = *entry.section;
    const int longest = LongestValue(section);
    if (entry.storedLength <= static_cast<std::size_t>(longest))
        return;
    const std::size_t field = section.split ? FieldAt(entry.value, static_cast<std::size_t>(longest)) : 0;
    const std::string fieldName = field < section.fields.size() ? std::string(section.fields[field].name) : "";
    const std::string limit = (section.split ? "Windows' field splitter holds " : "Windows' profile reader keeps ")
        + std::to_string(longest);
    findings.push_back({ std::string(section.name), entry.key, fieldName,
        "the value is " + std::to_string(entry.storedLength) + " characters long; " + limit
            + " and cuts it in this field" });
}

} // namespace

std::vector<std::string> EntryFields(const DescribedEntry& entry)
{
    if (!entry.section->split)
        return { entry.value };
    // No reader takes more fields than the section has, so neither does
    // this: a value of a million commas costs no more than one of a few.
    std::vector<std::string> fields;
    std::string rest = entry.value;
    while (fields.size() < entry.section->fields.size()) {
        const bool more = rest.find(',') != std::string::npos;
        fields.push_back(ExtractToken(rest));
        if (!more)
            break;
    }
    return fields;
}

void CheckFields(const DescribedEntry& entry, SkinFindings& findings)
{
    const SectionLayout& section = *entry.section;
    const std::string sectionName(section.name);
    CheckLength(entry, findings);

    const std::vector<std::string> fields = EntryFields(entry);
    if (fields.size() < section.fields.size()) {
        findings.push_back({ sectionName, entry.key, std::string(section.fields[fields.size()].name),
            "too few fields (" + std::to_string(fields.size()) + " of " + std::to_string(section.fields.size())
                + "): this one and those after it read as the last field, " + Quoted(fields.back()) });
    }
    for (std::size_t i = 0; i < fields.size() && i < section.fields.size(); ++i) {
        const std::string problem = FieldProblem(section.fields[i].kind, fields[i]);
        if (!problem.empty())
            findings.push_back({ sectionName, entry.key, std::string(section.fields[i].name), problem });
    }
}
