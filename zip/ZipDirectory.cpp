// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip/ZipDirectory.h"

#include "base/ByteCursor.h"
#include "zip/ZipException.h"
#include "zip/ZipVolumes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

using namespace zipformat;

namespace {

std::uint32_t Le32(const std::uint8_t* bytes)
{
    return CByteCursor(std::span(bytes, 4)).U32();
}

} // namespace

void CZipDirectory::Clear()
{
    m_endRecord = {};
    m_comment.clear();
    m_nEndRecordPosition = 0;
    m_nBytesBeforeArchive = 0;
    m_entries.clear();
    m_layout.Clear();
    m_nOpenedEntry.reset();
    m_localExtraField.clear();
    m_bZip64Descriptor = false;
}

std::uint64_t CZipDirectory::LocateEndRecord()
{
    CZipBigFile& file = m_volumes.File();
    const std::uint64_t length = file.GetLength();
    const std::uint64_t searched = std::min<std::uint64_t>(length, EndRecord::kSize + kMaxCommentLength);
    if (searched == 0)
        throw CZipException(CZipException::causeNoEndRecord, file.GetFilePath());

    std::array<std::uint8_t, kSearchBufferSize> window;
    std::uint64_t scanned = 0;
    std::uint64_t end = 0;
    // Windows run backwards from the end of the file, each scanned backwards,
    // so the signature nearest to the end wins. Each overlaps the one before
    // by 3 bytes so that a signature cut by a window edge is still seen.
    while (end < searched) {
        end = std::min<std::uint64_t>(scanned + kSearchBufferSize, searched);
        const auto n = static_cast<std::size_t>(end - scanned);
        file.Seek(-static_cast<std::int64_t>(end), CZipBigFile::SeekFrom::End);
        if (file.Read(window.data(), n) != n)
            m_volumes.ThrowDamaged();
        for (std::size_t i = n >= 4 ? n - 4 + 1 : 0; i-- > 0;) {
            if (Le32(&window[i]) == kEndRecordSignature)
                return length - end + i;
        }
        scanned = end - 3;
    }
    throw CZipException(CZipException::causeNoEndRecord, file.GetFilePath());
}

std::optional<CZipDirectory::Place> CZipDirectory::ReadZip64Place(std::uint64_t endRecordPosition)
{
    if (endRecordPosition < Zip64Locator::kSize)
        return std::nullopt;
    CZipBigFile& file = m_volumes.File();
    const std::uint64_t locatorPosition = endRecordPosition - Zip64Locator::kSize;
    std::array<std::uint8_t, Zip64Locator::kSize> rawLocator;
    file.Seek(static_cast<std::int64_t>(locatorPosition), CZipBigFile::SeekFrom::Begin);
    if (file.Read(rawLocator.data(), rawLocator.size()) != rawLocator.size())
        m_volumes.ThrowDamaged();
    const Zip64Locator locator = Zip64Locator::Decode(rawLocator);
    if (locator.signature != kZip64LocatorSignature)
        return std::nullopt;

    // The record lies where the locator says, unless data in front of the
    // archive (a program stub) shifts it; then it is the one right in front
    // of the locator.
    const std::uint64_t candidates[] = { locator.endRecordOffset,
        locatorPosition - std::min(locatorPosition, std::uint64_t { Zip64EndRecord::kSize }) };
    for (const std::uint64_t position : candidates) {
        if (position > locatorPosition || locatorPosition - position < Zip64EndRecord::kSize)
            continue;
        std::array<std::uint8_t, Zip64EndRecord::kSize> raw;
        file.Seek(static_cast<std::int64_t>(position), CZipBigFile::SeekFrom::Begin);
        if (file.Read(raw.data(), raw.size()) != raw.size())
            m_volumes.ThrowDamaged();
        const Zip64EndRecord record = Zip64EndRecord::Decode(raw);
        if (record.signature == kZip64EndRecordSignature)
            return Place { record.thisDisk, record.directoryDisk, record.totalEntries, record.directorySize,
                record.directoryOffset, position };
    }
    m_volumes.ThrowDamaged();
}

void CZipDirectory::ReadDirectory()
{
    CZipBigFile& file = m_volumes.File();
    const std::uint64_t position = LocateEndRecord();
    m_nEndRecordPosition = position;
    file.Seek(static_cast<std::int64_t>(position), CZipBigFile::SeekFrom::Begin);
    std::array<std::uint8_t, EndRecord::kSize> raw;
    if (file.Read(raw.data(), raw.size()) != raw.size())
        m_volumes.ThrowDamaged();
    m_endRecord = EndRecord::Decode(raw);
    if (m_endRecord.commentLength > 0 && !file.ReadExactly(m_comment, m_endRecord.commentLength))
        m_volumes.ThrowDamaged();

    const Place place = ReadZip64Place(position).value_or(Place { m_endRecord.thisDisk, m_endRecord.directoryDisk,
        m_endRecord.totalEntries, m_endRecord.directorySize, m_endRecord.directoryOffset, position });
    constexpr auto kLargestDisk = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    if (place.thisDisk > kLargestDisk || place.directoryDisk > kLargestDisk)
        m_volumes.ThrowDamaged();
    m_volumes.DecideVolumeMode(static_cast<int>(place.thisDisk));
    const bool singleFile = m_volumes.GetVolumeMode() == CZipVolumes::modeSingleFile;
    // Every count, size and offset is checked against the file before it is
    // used, ZIP64's wide ones above all.
    if (singleFile && (place.size > place.recordPosition || place.offset > place.recordPosition - place.size))
        m_volumes.ThrowDamaged();
    // Data in front of the archive (a program stub, say) shifts every stored
    // offset by its size.
    m_nBytesBeforeArchive = singleFile ? place.recordPosition - place.size - place.offset : 0;
    if ((place.size == 0) != (place.totalEntries == 0))
        m_volumes.ThrowDamaged();
    // A count that the directory cannot hold is refused before anything is
    // allocated for it.
    if (place.totalEntries > place.size / CentralHeader::kSize
        || place.totalEntries > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        m_volumes.ThrowDamaged();
    m_volumes.ChangeVolume(static_cast<int>(place.directoryDisk));
    if (place.size == 0)
        return;
    file.Seek(static_cast<std::int64_t>(place.offset + m_nBytesBeforeArchive), CZipBigFile::SeekFrom::Begin);
    m_entries.clear();
    m_entries.reserve(static_cast<std::size_t>(place.totalEntries));
    for (std::uint64_t i = 0; i < place.totalEntries; ++i) {
        ReadEntryHeader(m_entries.emplace_back());
        // In a single file the whole directory lies in front of the end record.
        if (singleFile && file.GetPosition() > place.recordPosition)
            m_volumes.ThrowDamaged();
    }
    m_layout.Build(m_entries);
}

void CZipDirectory::ReadEntryHeader(CZipEntryHeader& entry)
{
    std::array<std::uint8_t, CentralHeader::kSize> fixed;
    m_volumes.CheckedRead(fixed.data(), fixed.size(), CZipVolumes::ReadWhole::AtOnce);
    entry.m_fields = CentralHeader::Decode(fixed);
    if (entry.m_fields.signature != kCentralHeaderSignature)
        m_volumes.ThrowDamaged();

    CZipBigFile& file = m_volumes.File();
    std::vector<std::uint8_t> storedName;
    if (!file.ReadExactly(storedName, entry.m_fields.nameLength)
        || !file.ReadExactly(entry.m_extraField, entry.m_fields.extraLength)
        || !file.ReadExactly(entry.m_comment, entry.m_fields.commentLength))
        m_volumes.ThrowDamaged();
    if (ApplyZip64(entry.m_fields, entry.m_extraField) == Zip64Block::TooShort)
        m_volumes.ThrowDamaged();
    entry.m_strFileName = CZipEntryHeader::ConvertName(storedName, entry.m_fields);
}

void CZipDirectory::CheckLocalHeader(const LocalHeader& local, const CZipEntryHeader& central) const
{
    const CentralHeader& c = central.m_fields;
    const bool matches = local.signature == kLocalHeaderSignature && local.flags == c.flags && local.method == c.method
        && local.nameLength == c.nameLength
        && (central.HasDataDescriptor()
            || (local.crc32 == c.crc32 && local.compressedSize == c.compressedSize
                && local.uncompressedSize == c.uncompressedSize));
    if (!matches)
        m_volumes.ThrowDamaged();
}

const CZipEntryHeader& CZipDirectory::OpenEntry(std::size_t index)
{
    const CZipEntryHeader& entry = m_entries[index];
    m_nOpenedEntry = index;
    // ZIP64 offsets and disks are wide enough to lie beyond any file.
    constexpr auto kLargestOffset = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (entry.m_fields.localHeaderOffset > kLargestOffset - m_nBytesBeforeArchive
        || entry.m_fields.diskStart > static_cast<std::uint32_t>(std::numeric_limits<int>::max()))
        m_volumes.ThrowDamaged();
    m_volumes.ChangeVolume(static_cast<int>(entry.m_fields.diskStart));

    CZipBigFile& file = m_volumes.File();
    file.Seek(static_cast<std::int64_t>(entry.m_fields.localHeaderOffset + m_nBytesBeforeArchive),
        CZipBigFile::SeekFrom::Begin);
    std::array<std::uint8_t, LocalHeader::kSize> fixed;
    m_volumes.CheckedRead(fixed.data(), fixed.size(), CZipVolumes::ReadWhole::AtOnce);
    LocalHeader local = LocalHeader::Decode(fixed);
    file.Seek(local.nameLength, CZipBigFile::SeekFrom::Current);

    // The extra field must lie whole on the volume of its header. Its ZIP64
    // block, if any, holds the sizes that the header is checked by.
    if (!file.ReadExactly(m_localExtraField, local.extraLength))
        m_volumes.ThrowDamaged();
    const Zip64Block zip64 = ApplyZip64(local, m_localExtraField);
    if (zip64 == Zip64Block::TooShort)
        m_volumes.ThrowDamaged();
    m_bZip64Descriptor = zip64 == Zip64Block::Applied;
    CheckLocalHeader(local, entry);

    const std::uint64_t start = entry.m_fields.localHeaderOffset;
    const std::uint64_t length = CEntryLayout::LeastLength(entry);
    const std::uint64_t end = start > CEntryLayout::kFarthest - length - local.extraLength
        ? CEntryLayout::kFarthest
        : start + length + local.extraLength;
    if (m_layout.Overlaps(index, entry.m_fields.diskStart, start, end))
        m_volumes.ThrowDamaged();

    // In a single file the data must end inside the file; a length that runs
    // past it is refused before anything is written.
    if (m_volumes.GetVolumeMode() == CZipVolumes::modeSingleFile
        && entry.m_fields.compressedSize > file.GetLength() - std::min(file.GetLength(), file.GetPosition()))
        m_volumes.ThrowDamaged();
    return entry;
}

void CZipDirectory::CloseEntry()
{
    const CZipEntryHeader& entry = GetOpenedEntry();
    if (entry.HasDataDescriptor()) {
        // The descriptor's signature is optional; without it the 12 bytes of
        // CRC and sizes start right away.
        std::array<std::uint8_t, 4> signature;
        m_volumes.CheckedRead(signature.data(), signature.size(), CZipVolumes::ReadWhole::No);
        if (Le32(signature.data()) != kDescriptorSignature)
            m_volumes.File().Seek(-4, CZipBigFile::SeekFrom::Current);
        std::array<std::uint8_t, DataDescriptor::kZip64Size> raw;
        const std::size_t size = m_bZip64Descriptor ? DataDescriptor::kZip64Size : DataDescriptor::kSize;
        m_volumes.CheckedRead(raw.data(), size, CZipVolumes::ReadWhole::No);
        const DataDescriptor descriptor = DataDescriptor::Decode(std::span(raw.data(), size), m_bZip64Descriptor);
        if (descriptor.crc32 != entry.m_fields.crc32 || descriptor.compressedSize != entry.m_fields.compressedSize
            || descriptor.uncompressedSize != entry.m_fields.uncompressedSize)
            m_volumes.ThrowDamaged();
    }
    ReleaseEntry();
}

void CZipDirectory::ReleaseEntry()
{
    m_localExtraField.clear();
    m_bZip64Descriptor = false;
    m_nOpenedEntry.reset();
}
