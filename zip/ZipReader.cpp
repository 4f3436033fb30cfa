// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip/ZipReader.h"

#include "zip/EntryAttributes.h"
#include "zip/ZipException.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <zlib.h>

CZipReader::CZipReader() = default;

CZipReader::~CZipReader() = default;

void CZipReader::Open(const std::string& path, int openMode, int volumeSize)
{
    if (!IsClosed())
        return;
    if (openMode != 0 && openMode != 1)
        throw std::invalid_argument("CZipReader::Open: archives are only read (open mode 0 or 1)");
    m_entryState = EntryState::None;
    m_nExtracted = 0;
    m_volumes.Open(path, volumeSize);
    m_directory.Clear();
    m_directory.ReadDirectory();
}

void CZipReader::Close(bool afterException)
{
    if (IsClosed() && (!afterException || IsClosed(false)))
        return;
    if (afterException)
        AbandonEntry();
    else if (m_entryState == EntryState::Reading)
        CloseEntry();
    GiveFoldersTheirAttributes();
    m_directory.Clear();
    m_volumes.Close();
}

bool CZipReader::IsClosed(bool archive) const
{
    return archive ? m_volumes.IsClosed() : m_volumes.IsFileClosed();
}

int CZipReader::GetEntryCount() const
{
    return static_cast<int>(m_directory.GetCount());
}

bool CZipReader::GetEntryInfo(std::uint32_t index, CZipEntryHeader& info) const
{
    if (IsClosed() || index >= m_directory.GetCount())
        return false;
    info = m_directory.GetEntry(index);
    return true;
}

bool CZipReader::IsEntryFolder(std::uint32_t index) const
{
    return !IsClosed() && index < m_directory.GetCount() && m_directory.GetEntry(index).IsFolder();
}

bool CZipReader::OpenEntry(std::uint32_t index)
{
    if (index >= m_directory.GetCount() || m_entryState != EntryState::None)
        return false;
    m_inputBuffer = std::make_unique_for_overwrite<std::uint8_t[]>(kInputBufferSize);
    const CZipEntryHeader& entry = m_directory.OpenEntry(index);
    // No password is ever given, so encrypted entries cannot be read.
    if (entry.IsEncrypted()) {
        m_directory.ReleaseEntry();
        m_inputBuffer.reset();
        return false;
    }
    const zipformat::CentralHeader& fields = entry.m_fields;
    if (fields.method != zipformat::kMethodStored && fields.method != zipformat::kMethodDeflated)
        throw CZipException::UnsupportedMethod(ArchivePath(), entry.m_strFileName, fields.method);
    // Stored data is copied byte for byte, so its two sizes must agree; a
    // pair that does not could never be read to its end.
    if (fields.method == zipformat::kMethodStored && fields.compressedSize != fields.uncompressedSize)
        m_volumes.ThrowDamaged();
    if (fields.method == zipformat::kMethodDeflated)
        m_inflate = std::make_unique<CInflateStream>(m_allocations, ArchivePath().c_str());

    m_nCompressedLeft = fields.compressedSize;
    m_nUncompressedLeft = fields.uncompressedSize;
    m_nCrc = 0;
    m_input = {};
    m_entryState = EntryState::Reading;
    return true;
}

void CZipReader::FillInput()
{
    const auto n = static_cast<std::uint32_t>(std::min<std::uint64_t>(kInputBufferSize, m_nCompressedLeft));
    // Entry data may run on into the next volume.
    m_volumes.CheckedRead(m_inputBuffer.get(), n, CZipVolumes::ReadWhole::No);
    m_nCompressedLeft -= n;
    m_input = std::span<const std::uint8_t>(m_inputBuffer.get(), n);
}

std::uint32_t CZipReader::Deliver(std::span<const std::uint8_t> bytes)
{
    const auto n = static_cast<std::uint32_t>(bytes.size());
    m_nCrc = static_cast<std::uint32_t>(crc32(m_nCrc, bytes.data(), n));
    m_nUncompressedLeft -= n;
    return n;
}

std::uint32_t CZipReader::ReadEntry(void* buffer, std::uint32_t n)
{
    if (m_entryState != EntryState::Reading || buffer == nullptr || n == 0)
        return 0;
    auto* out = static_cast<std::uint8_t*>(buffer);
    // Never more than the declared size, however much data follows.
    auto space = static_cast<std::uint32_t>(std::min<std::uint64_t>(n, m_nUncompressedLeft));
    // With the whole declared size delivered, the rest of the compressed data
    // is still fed to the decoder so that the entry is read to its end.
    const bool force = space == 0 && m_nCompressedLeft > 0;
    std::uint32_t delivered = 0;
    while (space > 0 || (force && m_nCompressedLeft > 0)) {
        if (m_input.empty() && m_nCompressedLeft > 0)
            FillInput();
        const std::size_t inputBefore = m_input.size();
        std::uint32_t produced = 0;
        if (!m_inflate) {
            const std::size_t m = std::min<std::size_t>(space, m_input.size());
            std::memcpy(out, m_input.data(), m);
            produced = Deliver(std::span(out, m));
            m_input = m_input.subspan(m);
        } else {
            m_inflate->SetInput(m_input.data(), m_input.size());
            std::size_t inflated = 0;
            const int result = m_inflate->Inflate(out, space, inflated);
            m_input = m_input.last(m_inflate->AvailableInput());
            produced = Deliver(std::span(out, inflated));
            if (result == Z_STREAM_END)
                return delivered + produced;
            if (result != Z_OK && result != Z_NEED_DICT)
                throw CZipException(CZipException::CauseFromZlib(result), ArchivePath());
        }
        // Data that neither feeds the decoder nor yields a byte can never
        // bring the entry to its end.
        if (produced == 0 && m_input.size() == inputBefore)
            m_volumes.ThrowDamaged();
        out += produced;
        space -= produced;
        delivered += produced;
    }
    return delivered;
}

int CZipReader::CloseEntry(const std::string& path)
{
    if (m_entryState != EntryState::Reading)
        return kNoEntryOpen;
    const CZipEntryHeader& entry = m_directory.GetOpenedEntry();
    int result = kEntryClosed;
    if (m_nUncompressedLeft > 0)
        result = kDataEndedEarly;
    else if (m_nCrc != entry.m_fields.crc32)
        throw CZipException(CZipException::causeCrcMismatch, ArchivePath());
    // Before the data descriptor is checked: a file whose descriptor
    // disagrees still carries the entry's time and permissions. No
    // permissions without the time.
    if (!path.empty()) {
        if (!SetEntryTime(path, entry))
            result = kTimeNotSet;
        else if (!SetEntryAttributes(path, entry))
            result = kAttributesNotSet;
    }
    m_directory.CloseEntry();
    // Ended only now: an entry whose descriptor failed stays whole for
    // Close(true) to abandon.
    m_inflate.reset();
    m_entryState = EntryState::None;
    m_inputBuffer.reset();
    m_input = {};
    m_allocations.FreeAll();
    return result;
}

void CZipReader::AbandonEntry()
{
    if (m_inflate) {
        m_inflate->Abandon();
        m_inflate.reset();
    }
    m_allocations.FreeAll();
    m_inputBuffer.reset();
    m_input = {};
    m_entryState = EntryState::None;
    m_directory.ReleaseEntry();
}

const std::string& CZipReader::ArchivePath() const
{
    return m_volumes.GetFilePath();
}
