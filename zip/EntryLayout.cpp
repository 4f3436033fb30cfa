// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip/EntryLayout.h"

#include <algorithm>
#include <tuple>

using namespace zipformat;

// Builds a sorted list of the bytes each entry at least takes, from its central directory record,
// and answers whether one entry's bytes meet another's. Build must run before Overlaps. Overlaps
// finds spans by volume and start with a binary search, and uses a running farthest end to catch
// an entry that began earlier.
std::uint64_t CEntryLayout::LeastLength(const CZipEntryHeader& entry)
{
    const CentralHeader& fields = entry.m_fields;
    const std::uint64_t around
        = LocalHeader::kSize + fields.nameLength + (entry.HasDataDescriptor() ? DataDescriptor::kSize : 0);
    // A ZIP64 size can be near the largest number there is; the length then
    // reaches to the end of everything rather than wrapping round.
    return fields.compressedSize > kFarthest - around ? kFarthest : around + fields.compressedSize;
}

void CEntryLayout::Build(const std::vector<CZipEntryHeader>& entries)
{
    m_spans.clear();
    m_spans.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CentralHeader& fields = entries[i].m_fields;
        const std::uint64_t length = LeastLength(entries[i]);
        // The end saturates as well, so an offset near the top plus a long length stays at
        // kFarthest rather than wrapping below the start.
        const std::uint64_t end
            = fields.localHeaderOffset > kFarthest - length ? kFarthest : fields.localHeaderOffset + length;
        m_spans.push_back({ fields.diskStart, fields.localHeaderOffset, i, end });
    }
    std::sort(m_spans.begin(), m_spans.end(), [](const Span& a, const Span& b) {
        // Index breaks ties, so entries that share a start keep a fixed order.
        return std::tie(a.disk, a.start, a.index) < std::tie(b.disk, b.start, b.index);
    });
    for (std::size_t i = 1; i < m_spans.size(); ++i) {
        // Reach carries the farthest end so far on one volume and starts again on each new volume:
        // ends 100 then 40 on one disk give reaches 100 and 100.
        if (m_spans[i].disk == m_spans[i - 1].disk)
            m_spans[i].reach = std::max(m_spans[i].reach, m_spans[i - 1].reach);
    }
}

bool CEntryLayout::Overlaps(std::size_t index, std::uint32_t disk, std::uint64_t start, std::uint64_t end) const
{
    auto it = std::lower_bound(m_spans.begin(), m_spans.end(), std::pair(disk, start),
        [](const Span& s, const auto& key) { return std::pair(s.disk, s.start) < key; });
    // If any earlier span on this volume reaches past start, then start lies inside that span.
    if (it != m_spans.begin() && std::prev(it)->disk == disk && std::prev(it)->reach > start)
        return true;
    for (; it != m_spans.end() && it->disk == disk && it->start < end; ++it) {
        // The entry's own span is skipped; any other span that starts within [start, end) puts its
        // header inside these bytes.
        if (it->index != index)
            return true;
    }
    return false;
}
