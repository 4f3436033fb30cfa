// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "skin/description/NameIndex.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The sections of a description, their names and keys indexed. Entries
// keep file order within their section, also when the section is
// spread over several headers. Names and values stay in the text, which
// the object keeps; it is shorter than 4 GiB (CIniFile reads less than 1).
class CIniSections {
public:
    explicit CIniSections(std::string text);

    std::size_t size() const { return m_sections.size(); }
    // The value of `key` in `section`; nothing when there is none.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    // Appends the key names of `section` to `names`, in file order.
    void KeyNames(std::string_view section, std::vector<std::string>& names) const;
    // Appends the names of all sections to `names`, each once, in the order
    // they first appear.
    void SectionNames(std::vector<std::string>& names) const;

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    // A piece of the text.
    struct Span {
        std::uint32_t offset;
        std::uint32_t length;
    };
    struct Entry {
        Span key;
        Span value;
        std::uint32_t section;
        std::uint32_t next = kNone; // the section's next entry
    };
    struct Section {
        Span name;
        std::uint32_t first = kNone;
        std::uint32_t last = kNone;
    };

    std::string_view View(Span span) const { return std::string_view(m_text).substr(span.offset, span.length); }
    Span SpanOf(std::string_view piece) const;
    void Read();
    std::uint32_t FindSection(std::string_view name) const;
    std::uint32_t FindEntry(std::uint32_t section, std::string_view key, std::uint64_t hash) const;
    // The section called `name`, made at the end when it is new.
    std::uint32_t FindOrAdd(std::string_view name);
    // Appends an entry to `section` unless its key is already there:
    // the first value of a key counts.
    void Add(std::uint32_t section, std::string_view key, std::string_view value);

    std::string m_text;
    std::vector<Section> m_sections;
    std::vector<Entry> m_entries;
    CNameIndex m_sectionIndex;
    CNameIndex m_entryIndex; // keys salted with their section's position
};
