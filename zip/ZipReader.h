// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zip/AllocationRecord.h"
#include "zip/InflateStream.h"
#include "zip/ZipDirectory.h"
#include "zip/ZipEntryHeader.h"
#include "zip/ZipVolumes.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Reads ZIP archives (stored and deflated entries, single files or numbered
// volume files, ZIP64 records and fields included) and extracts their entries into folders. Archives are only
// ever read. The disk work of extraction (destinations, folders, output
// files, times and permissions) comes from zip_extract (zip/extract/).
//
// Failures of the archive raise CZipException with a cause; failures of the
// file system raise CFileException with the path and the system error; and
// running out of memory raises std::bad_alloc. After any of them, Close(true)
// releases whatever the failure left behind.
class CZipReader {
public:
    static constexpr std::size_t kInputBufferSize = 16384;
    // The most that the entries of one archive may write together. A skin
    // package holds a few megabytes of bitmaps; an archive that expands to
    // more than this is built to fill the disk.
    static constexpr std::uint64_t kMaxExtractedBytes = std::uint64_t { 1 } << 30;

    CZipReader();
    ~CZipReader();
    CZipReader(const CZipReader&) = delete;
    CZipReader& operator=(const CZipReader&) = delete;

    // Opens the archive at `path` for reading and reads its central
    // directory. Open mode 0 and 1 both read (archives are never written);
    // other modes create archives and are refused. A volume size of 0 lets
    // the archive's end record tell whether it has volumes. Does nothing
    // unless the reader is closed.
    void Open(const std::string& path, int openMode = 0, int volumeSize = 0);

    // Closes the archive. With `afterException` it also abandons an entry
    // left open by a failure, and closes a file left open by a failed Open.
    // Folder entries get their permissions here, once their content is in.
    void Close(bool afterException = false);

    // Sets how many bytes ExtractEntry may write in all between one Open and
    // the next; it raises causeExtractLimit, with the entry left open, before
    // a chunk would pass them.
    void SetExtractLimit(std::uint64_t bytes) { m_nExtractLimit = bytes; }

    // Whole archive: no volume open. File: no archive file open.
    bool IsClosed(bool archive = true) const;

    int GetEntryCount() const;
    bool GetEntryInfo(std::uint32_t index, CZipEntryHeader& info) const;
    bool IsEntryFolder(std::uint32_t index) const;

    // Writes entry `index` below `folder`, through a buffer of `chunkSize`
    // bytes. True for a folder, and for a file written whole, checked, and
    // given its time and permissions. False, with nothing written, for an
    // encrypted entry, a bad index, a name that would leave `folder`, a name
    // longer than the file system allows, or a file entry that names
    // `folder` itself; false with the file on disk when its data ended early
    // or its time or permissions could not be set. A folder entry that names
    // `folder` itself changes nothing of it.
    bool ExtractEntry(
        std::uint32_t index, const std::string& folder, bool keepPath = true, std::uint32_t chunkSize = 65535);

    // Streaming one entry: OpenEntry, ReadEntry until it gives less than
    // asked, CloseEntry. OpenEntry is false for a bad index, an entry
    // already open or an encrypted entry; an entry compressed with a method
    // other than storing and deflate raises causeUnsupportedMethod. ReadEntry never delivers more than
    // the entry's declared size.
    bool OpenEntry(std::uint32_t index);
    std::uint32_t ReadEntry(void* buffer, std::uint32_t n);
    // What CloseEntry reports.
    enum : int {
        kEntryClosed = 1,
        kNoEntryOpen = 0,
        kTimeNotSet = 0,
        kDataEndedEarly = -1,
        kAttributesNotSet = -2,
    };
    // Checks the CRC and the data descriptor and, with a path, gives that
    // file the entry's time and permissions. A failed check raises and
    // leaves the entry open for Close(true).
    int CloseEntry(const std::string& path = {});

    // Forgets an entry that a failure left open, without the checks of
    // CloseEntry, so that the next entries can be read without opening the
    // archive again. Nothing when no entry is open.
    void AbandonEntry();

    const std::vector<std::uint8_t>& GetComment() const { return m_directory.GetComment(); }

private:
    enum class EntryState { None, Reading };

    struct PendingFolder {
        std::string path;
        CZipEntryHeader entry;
    };

    void FillInput();
    std::uint32_t Deliver(std::span<const std::uint8_t> bytes);
    void GiveFoldersTheirAttributes();
    const std::string& ArchivePath() const;

    CZipVolumes m_volumes;
    CZipDirectory m_directory { m_volumes };
    EntryState m_entryState = EntryState::None;
    std::uint64_t m_nCompressedLeft = 0;
    std::uint64_t m_nUncompressedLeft = 0;
    std::uint32_t m_nCrc = 0;
    std::unique_ptr<std::uint8_t[]> m_inputBuffer;
    std::span<const std::uint8_t> m_input;
    // Declared before the stream, which frees its blocks through it.
    CZipAllocationRecord m_allocations;
    std::unique_ptr<CInflateStream> m_inflate;
    // Folders that ExtractEntry made; they get their time and permissions at
    // Close, once their content is in.
    std::vector<PendingFolder> m_pendingFolders;
    std::uint64_t m_nExtractLimit = kMaxExtractedBytes;
    std::uint64_t m_nExtracted = 0; // by ExtractEntry since Open
};
