// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip/ZipFormat.h"

#include "base/ByteCursor.h"

namespace zipformat {

// Fields are taken in the order they lie in the record, each advancing the cursor by its width:
// 4+2+2+2+2+4+4+2 = 22 bytes, EndRecord::kSize; the signature is kept as read, not checked.
EndRecord EndRecord::Decode(std::span<const std::uint8_t> bytes)
{
    CByteCursor in(bytes);
    EndRecord r;
    r.signature = in.U32();
    r.thisDisk = in.U16();
    r.directoryDisk = in.U16();
    r.entriesOnThisDisk = in.U16();
    r.totalEntries = in.U16();
    r.directorySize = in.U32();
    r.directoryOffset = in.U32();
    r.commentLength = in.U16();
    return r;
}

// 46 bytes in all; the 32-bit sizes and offset land in 64-bit fields so that ApplyZip64 can later
// put the block's values there.
CentralHeader CentralHeader::Decode(std::span<const std::uint8_t> bytes)
{
    CByteCursor in(bytes);
    CentralHeader h;
    h.signature = in.U32();
    h.versionMadeBy = in.U16();
    h.versionNeeded = in.U16();
    h.flags = in.U16();
    h.method = in.U16();
    h.modTime = in.U16();
    h.modDate = in.U16();
    h.crc32 = in.U32();
    h.compressedSize = in.U32();
    h.uncompressedSize = in.U32();
    h.nameLength = in.U16();
    h.extraLength = in.U16();
    h.commentLength = in.U16();
    h.diskStart = in.U16();
    h.internalAttributes = in.U16();
    h.externalAttributes = in.U32();
    h.localHeaderOffset = in.U32();
    return h;
}

// 4+2+2+2+2+2+4+4+4+2+2 = 30 bytes, LocalHeader::kSize.
LocalHeader LocalHeader::Decode(std::span<const std::uint8_t> bytes)
{
    CByteCursor in(bytes);
    LocalHeader h;
    h.signature = in.U32();
    h.versionNeeded = in.U16();
    h.flags = in.U16();
    h.method = in.U16();
    h.modTime = in.U16();
    h.modDate = in.U16();
    h.crc32 = in.U32();
    h.compressedSize = in.U32();
    h.uncompressedSize = in.U32();
    h.nameLength = in.U16();
    h.extraLength = in.U16();
    return h;
}

// 4+4+8+4 = 20 bytes, Zip64Locator::kSize.
Zip64Locator Zip64Locator::Decode(std::span<const std::uint8_t> bytes)
{
    CByteCursor in(bytes);
    Zip64Locator r;
    r.signature = in.U32();
    r.endRecordDisk = in.U32();
    r.endRecordOffset = in.U64();
    r.totalDisks = in.U32();
    return r;
}

// 4+8+2+2+4+4+8+8+8+8 = 56 bytes; only this fixed part is read, whatever recordSize says follows.
Zip64EndRecord Zip64EndRecord::Decode(std::span<const std::uint8_t> bytes)
{
    CByteCursor in(bytes);
    Zip64EndRecord r;
    r.signature = in.U32();
    r.recordSize = in.U64();
    r.versionMadeBy = in.U16();
    r.versionNeeded = in.U16();
    r.thisDisk = in.U32();
    r.directoryDisk = in.U32();
    r.entriesOnThisDisk = in.U64();
    r.totalEntries = in.U64();
    r.directorySize = in.U64();
    r.directoryOffset = in.U64();
    return r;
}

// `zip64` picks the width of both sizes: 4+4+4 = 12 bytes or 4+8+8 = 20, the two kSize values.
DataDescriptor DataDescriptor::Decode(std::span<const std::uint8_t> bytes, bool zip64)
{
    CByteCursor in(bytes);
    DataDescriptor d;
    d.crc32 = in.U32();
    d.compressedSize = zip64 ? in.U64() : in.U32();
    d.uncompressedSize = zip64 ? in.U64() : in.U32();
    return d;
}

std::optional<std::span<const std::uint8_t>> FindZip64Block(std::span<const std::uint8_t> extraField)
{
    CByteCursor in(extraField);
    // Walks id/length pairs; fewer than 4 bytes left cannot hold a pair and are ignored, and the
    // first block with the ZIP64 id is the one returned.
    while (in.Remaining() >= 4) {
        const std::uint16_t id = in.U16();
        const std::uint16_t length = in.U16();
        if (length > in.Remaining())
            return std::nullopt;
        const std::span<const std::uint8_t> data = in.Take(length);
        if (id == kZip64ExtraId)
            return data;
    }
    return std::nullopt;
}

namespace {

// Replaces each marked value by the block's next 8 bytes (4 for the disk).
class CZip64Values {
public:
    explicit CZip64Values(std::span<const std::uint8_t> block)
        : m_in(block)
    {
    }

    // A value equal to its mark is replaced by the block's next unread value; unmarked values read
    // nothing, so when only the compressed size is marked it takes the block's first 8 bytes.
    template<class Value, class Marked>
    void Take(Value& value, Marked mark)
    {
        if (value != mark)
            return;
        // The mark's type picks the width: the 16-bit disk mark reads 4 bytes, the 32-bit marks
        // read 8.
        constexpr std::size_t width = sizeof(Marked) == 2 ? 4 : 8;
        // A value that does not fit keeps its mark, and the result becomes TooShort.
        if (m_in.Remaining() < width) {
            m_bTooShort = true;
            return;
        }
        value = static_cast<Value>(width == 4 ? m_in.U32() : m_in.U64());
    }
    Zip64Block Result() const { return m_bTooShort ? Zip64Block::TooShort : Zip64Block::Applied; }

private:
    CByteCursor m_in;
    bool m_bTooShort = false;
};

} // namespace

Zip64Block ApplyZip64(CentralHeader& header, std::span<const std::uint8_t> extraField)
{
    const std::optional<std::span<const std::uint8_t>> block = FindZip64Block(extraField);
    if (!block)
        return Zip64Block::None;
    // The calls follow the block's order; reordering them would give each field another's bytes.
    CZip64Values values(*block);
    values.Take(header.uncompressedSize, kZip64Size);
    values.Take(header.compressedSize, kZip64Size);
    values.Take(header.localHeaderOffset, kZip64Size);
    values.Take(header.diskStart, kZip64Disk);
    return values.Result();
}

Zip64Block ApplyZip64(LocalHeader& header, std::span<const std::uint8_t> extraField)
{
    const std::optional<std::span<const std::uint8_t>> block = FindZip64Block(extraField);
    if (!block)
        return Zip64Block::None;
    // With neither size marked, the block's values are not read, but Applied still tells the
    // caller that the block exists.
    if (header.uncompressedSize != kZip64Size && header.compressedSize != kZip64Size)
        return Zip64Block::Applied;
    // Both sizes are there once either is marked (Info-ZIP writes them so,
    // and the format asks for it).
    header.uncompressedSize = kZip64Size;
    header.compressedSize = kZip64Size;
    // With both marked, a 16-byte block gives the uncompressed size from bytes 0-7 and the
    // compressed size from bytes 8-15, even when the header marked only the compressed size.
    CZip64Values values(*block);
    values.Take(header.uncompressedSize, kZip64Size);
    values.Take(header.compressedSize, kZip64Size);
    return values.Result();
}

} // namespace zipformat
