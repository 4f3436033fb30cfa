// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zip/EntryLayout.h"
#include "zip/ZipEntryHeader.h"
#include "zip/ZipFormat.h"

#include <cstdint>
#include <optional>
#include <vector>

class CZipVolumes;

// The end record and the central directory of the open archive, and the
// local header and data descriptor of the entry being read.
class CZipDirectory {
public:
    explicit CZipDirectory(CZipVolumes& volumes)
        : m_volumes(volumes)
    {
    }

    // Forgets everything read; used before a directory is read and on Close.
    void Clear();

    // The file offset of the end record nearest to the end of the file.
    std::uint64_t LocateEndRecord();

    // Reads the end record and every central directory entry.
    void ReadDirectory();

    std::size_t GetCount() const { return m_entries.size(); }
    const CZipEntryHeader& GetEntry(std::size_t index) const { return m_entries[index]; }

    // Positions the archive at the data of entry `index` after checking its
    // local header against the central directory and its bytes against the
    // other entries': an entry that shares bytes with another is refused as
    // damaged.
    const CZipEntryHeader& OpenEntry(std::size_t index);
    // Checks the data descriptor of the open entry, when it has one, and
    // forgets the entry.
    void CloseEntry();
    // Forgets the open entry without reading anything more.
    void ReleaseEntry();
    const CZipEntryHeader& GetOpenedEntry() const { return m_entries[*m_nOpenedEntry]; }

    const std::vector<std::uint8_t>& GetComment() const { return m_comment; }

private:
    static constexpr std::size_t kSearchBufferSize = 32768;

    // Where the central directory lies: from the end record, or from the
    // ZIP64 end record of an archive that has one.
    struct Place {
        std::uint32_t thisDisk = 0;
        std::uint32_t directoryDisk = 0;
        std::uint64_t totalEntries = 0;
        std::uint64_t size = 0;
        std::uint64_t offset = 0;
        // The file offset of the record that the directory ends in front of.
        std::uint64_t recordPosition = 0;
    };

    void ReadEntryHeader(CZipEntryHeader& entry);
    // The place that the ZIP64 end record gives, when a ZIP64 locator lies
    // in front of the end record at `endRecordPosition`.
    std::optional<Place> ReadZip64Place(std::uint64_t endRecordPosition);
    void CheckLocalHeader(const zipformat::LocalHeader& local, const CZipEntryHeader& central) const;

    CZipVolumes& m_volumes;
    zipformat::EndRecord m_endRecord;
    std::vector<std::uint8_t> m_comment;
    std::uint64_t m_nEndRecordPosition = 0;
    std::uint64_t m_nBytesBeforeArchive = 0;
    std::vector<CZipEntryHeader> m_entries;
    CEntryLayout m_layout;
    std::optional<std::size_t> m_nOpenedEntry;
    std::vector<std::uint8_t> m_localExtraField;
    // The open entry's local header has a ZIP64 block, so its data
    // descriptor has 8-byte sizes.
    bool m_bZip64Descriptor = false;
};
