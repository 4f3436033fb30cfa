// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/description/IniSections.h"

#include "base/AsciiText.h"

namespace {

// Strips one pair of matching quotes only: 'x' gives x, '' gives the empty value, and a value
// opened by one quote kind and closed by the other keeps both.
std::string_view Unquoted(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

// Read runs only once the text is in m_text, since every span it records is an offset into that
// member.
CIniSections::CIniSections(std::string text)
    : m_text(std::move(text))
{
    Read();
}

// The piece must lie inside m_text; only its offset and length are kept, and View rebuilds the
// view from them.
CIniSections::Span CIniSections::SpanOf(std::string_view piece) const
{
    return { static_cast<std::uint32_t>(piece.data() - m_text.data()), static_cast<std::uint32_t>(piece.size()) };
}

void CIniSections::Read()
{
    std::string_view text = m_text;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    // Lines before the first header belong to no section and are skipped.
    std::optional<std::uint32_t> current;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = TrimmedView(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // The name runs to the first ']', or to the line's end when there is none, so "[Main]
            // x" and "[Main" both name Main.
            current = FindOrAdd(TrimmedView(line.substr(1, close == std::string_view::npos ? close : close - 1)));
            continue;
        }
        // The key ends at the first '=', so a value may hold '=' itself: "a = b=c" gives key a and
        // value b=c.
        const std::size_t equals = line.find('=');
        if (!current || equals == std::string_view::npos)
            continue;
        const std::string_view key = TrimmedView(line.substr(0, equals));
        if (!key.empty())
            Add(*current, key, Unquoted(TrimmedView(line.substr(equals + 1))));
    }
}

std::uint32_t CIniSections::FindSection(std::string_view name) const
{
    // The name is hashed unsalted; the lambda confirms a hash match by comparing the stored name,
    // so colliding names stay apart.
    const std::size_t found = m_sectionIndex.Find(CNameIndex::Hash(name),
        [&](std::size_t position) { return EqualsIgnoringCase(View(m_sections[position].name), name); });
    return found == CNameIndex::kNone ? kNone : static_cast<std::uint32_t>(found);
}

std::uint32_t CIniSections::FindEntry(std::uint32_t section, std::string_view key, std::uint64_t hash) const
{
    // The section check is needed besides the salted hash, since keys of two sections could still
    // share a hash.
    const std::size_t found = m_entryIndex.Find(hash, [&](std::size_t position) {
        return m_entries[position].section == section && EqualsIgnoringCase(View(m_entries[position].key), key);
    });
    return found == CNameIndex::kNone ? kNone : static_cast<std::uint32_t>(found);
}

std::uint32_t CIniSections::FindOrAdd(std::string_view name)
{
    if (const std::uint32_t known = FindSection(name); known != kNone)
        return known;
    const auto position = static_cast<std::uint32_t>(m_sections.size());
    // The position is the section's coming place in m_sections, taken before the append.
    m_sectionIndex.Insert(CNameIndex::Hash(name), position);
    m_sections.push_back({ SpanOf(name) });
    return position;
}

void CIniSections::Add(std::uint32_t section, std::string_view key, std::string_view value)
{
    const std::uint64_t hash = CNameIndex::Hash(key, section);
    if (FindEntry(section, key, hash) != kNone)
        return;
    const auto position = static_cast<std::uint32_t>(m_entries.size());
    m_entryIndex.Insert(hash, position);
    // A section's entries form a chain through next, from first to last, so a section whose header
    // recurs keeps its keys in file order.
    Section& owner = m_sections[section];
    if (owner.last == kNone)
        owner.first = position;
    else
        m_entries[owner.last].next = position;
    owner.last = position;
    m_entries.push_back({ SpanOf(key), SpanOf(value), section });
}

std::optional<std::string_view> CIniSections::Find(std::string_view section, std::string_view key) const
{
    const std::uint32_t position = FindSection(section);
    if (position == kNone)
        return std::nullopt;
    const std::uint32_t entry = FindEntry(position, key, CNameIndex::Hash(key, position));
    if (entry == kNone)
        return std::nullopt;
    return View(m_entries[entry].value);
}

void CIniSections::SectionNames(std::vector<std::string>& names) const
{
    for (const Section& section : m_sections)
        names.emplace_back(View(section.name));
}

void CIniSections::KeyNames(std::string_view section, std::vector<std::string>& names) const
{
    const std::uint32_t position = FindSection(section);
    if (position == kNone)
        return;
    // A section with no keys has first equal to kNone and adds nothing.
    for (std::uint32_t i = m_sections[position].first; i != kNone; i = m_entries[i].next)
        names.emplace_back(View(m_entries[i].key));
}
