// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip/EntryLayout.h"

#include <gtest/gtest.h>

namespace {

// A central record of an entry on `disk` whose local header is at `offset`
// and whose name and compressed data take `nameLength` and `compressed`
// bytes: it takes at least 30 + nameLength + compressed bytes.
CZipEntryHeader At(std::uint16_t disk, std::uint32_t offset, std::uint16_t nameLength, std::uint32_t compressed,
    bool descriptor = false)
{
    CZipEntryHeader e;
    e.m_fields.diskStart = disk;
    e.m_fields.localHeaderOffset = offset;
    e.m_fields.nameLength = nameLength;
    e.m_fields.compressedSize = compressed;
    e.m_fields.flags = descriptor ? zipformat::kFlagDataDescriptor : 0;
    return e;
}

struct Row {
    const char* name;
    std::vector<CZipEntryHeader> entries;
    std::size_t index; // the entry asked about
    std::uint64_t end; // where its bytes end, its local header read
    bool overlaps;
};

const Row kRows[] = {
    { "entries side by side", { At(0, 0, 1, 69), At(0, 100, 1, 10) }, 0, 100, false },
    { "the second of them", { At(0, 0, 1, 69), At(0, 100, 1, 10) }, 1, 141, false },
    { "a local extra field runs into the next header", { At(0, 0, 1, 69), At(0, 100, 1, 10) }, 0, 101, true },
    { "the next entry starts inside the one before", { At(0, 0, 1, 70), At(0, 100, 1, 10) }, 1, 141, true },
    { "a data descriptor runs into the next header", { At(0, 0, 1, 60, true), At(0, 100, 1, 10) }, 1, 141, true },
    { "two records for one header", { At(0, 0, 1, 10), At(0, 0, 1, 10) }, 1, 41, true },
    { "the first of them", { At(0, 0, 1, 10), At(0, 0, 1, 10) }, 0, 41, true },
    { "inside an entry that covers several", { At(0, 0, 1, 1000), At(0, 100, 1, 10), At(0, 200, 1, 10) }, 2, 241,
        true },
    { "after an entry that covers several", { At(0, 0, 1, 1000), At(0, 100, 1, 10), At(0, 1031, 1, 10) }, 2, 1072,
        false },
    { "the same offset on another volume", { At(0, 0, 1, 10), At(1, 0, 1, 10) }, 1, 41, false },
    { "order in the directory does not matter", { At(0, 100, 1, 10), At(0, 0, 1, 70) }, 0, 141, true },
};

TEST(EntryLayout, FindsEntriesThatShareBytes)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        CEntryLayout layout;
        layout.Build(row.entries);
        const CZipEntryHeader& e = row.entries[row.index];
        EXPECT_EQ(
            layout.Overlaps(row.index, e.m_fields.diskStart, e.m_fields.localHeaderOffset, row.end), row.overlaps);
    }
}

} // namespace
