// SPDX-License-Identifier: GPL-3.0-or-later
// CZipReader's writing of entries to disk, through the extraction library.

#include "zip/ZipReader.h"

#include "zip/EntryAttributes.h"
#include "zip/ZipException.h"
#include "zip/extract/CreateFolderPath.h"
#include "zip/extract/ExtractDestination.h"
#include "zip/extract/OutputFile.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

bool CZipReader::ExtractEntry(std::uint32_t index, const std::string& folder, bool keepPath, std::uint32_t chunkSize)
{
    if (chunkSize == 0)
        throw std::invalid_argument("CZipReader::ExtractEntry: the chunk size must be at least 1");
    CZipEntryHeader entry;
    if (!GetEntryInfo(index, entry))
        return false;
    const std::optional<std::string> destination = ExtractDestination(folder, entry.m_strFileName, keepPath);
    if (!destination || !WithinPathLimits(*destination))
        return false;

    // "./" and the like name the folder itself, which is the caller's: it is
    // made when missing, but its permissions and time are never the
    // archive's to set, and no file takes its place.
    const bool namesFolder = *destination == DestinationFolder(folder);
    if (entry.IsFolder()) {
        if (CreateFolderPath(*destination) && !namesFolder)
            m_pendingFolders.push_back({ *destination, std::move(entry) });
        return true;
    }
    if (namesFolder)
        return false;

    if (!OpenEntry(index))
        return false;
    CreateFolderPath(ParentFolder(*destination));
    COutputFile file;
    file.Create(*destination);
    const auto chunk = std::make_unique_for_overwrite<std::uint8_t[]>(chunkSize);
    std::uint32_t got = 0;
    do {
        got = ReadEntry(chunk.get(), chunkSize);
        if (m_nExtracted + got > m_nExtractLimit)
            throw CZipException(CZipException::causeExtractLimit, ArchivePath());
        m_nExtracted += got;
        if (got > 0)
            file.Write(chunk.get(), got);
    } while (got == chunkSize);
    file.Close();
    return CloseEntry(*destination) == kEntryClosed;
}

void CZipReader::GiveFoldersTheirAttributes()
{
    // Only now is every folder filled (which also changed its time). Deepest
    // first, so that a folder closed to writing is never needed afterwards.
    std::stable_sort(
        m_pendingFolders.begin(), m_pendingFolders.end(), [](const PendingFolder& a, const PendingFolder& b) {
            return std::count(a.path.begin(), a.path.end(), '/') > std::count(b.path.begin(), b.path.end(), '/');
        });
    for (const PendingFolder& folder : m_pendingFolders) {
        SetEntryTime(folder.path, folder.entry);
        SetEntryAttributes(folder.path, folder.entry);
    }
    m_pendingFolders.clear();
}
