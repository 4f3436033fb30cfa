// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The records of the PKWARE ZIP format that the reader decodes, and their
// constants. Every record is decoded from bytes already read in full, through
// the bounds-checked cursor.
namespace zipformat {

constexpr std::uint32_t kLocalHeaderSignature = 0x04034b50; // "PK\x03\x04"
constexpr std::uint32_t kCentralHeaderSignature = 0x02014b50; // "PK\x01\x02"
constexpr std::uint32_t kEndRecordSignature = 0x06054b50; // "PK\x05\x06"
constexpr std::uint32_t kDescriptorSignature = 0x08074b50; // "PK\x07\x08"
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50; // "PK\x06\x07"
constexpr std::uint32_t kZip64EndRecordSignature = 0x06064b50; // "PK\x06\x06"

constexpr std::uint16_t kMethodStored = 0;
constexpr std::uint16_t kMethodDeflated = 8;

constexpr std::uint16_t kFlagEncrypted = 0x0001;
constexpr std::uint16_t kFlagDataDescriptor = 0x0008;
constexpr std::uint16_t kFlagUtf8Name = 0x0800;

constexpr std::uint16_t kZip64ExtraId = 0x0001;
// A 32-bit size or offset of this value, or a 16-bit disk number of 0xFFFF,
// says that the real value is in the entry's ZIP64 extra block.
constexpr std::uint32_t kZip64Size = 0xFFFFFFFF;
constexpr std::uint16_t kZip64Disk = 0xFFFF;

// The end record can be followed by a comment of at most this many bytes.
constexpr std::size_t kMaxCommentLength = 65535;

struct EndRecord {
    static constexpr std::size_t kSize = 22;

    std::uint32_t signature = 0;
    std::uint16_t thisDisk = 0;
    std::uint16_t directoryDisk = 0;
    std::uint16_t entriesOnThisDisk = 0;
    std::uint16_t totalEntries = 0;
    std::uint32_t directorySize = 0;
    std::uint32_t directoryOffset = 0;
    std::uint16_t commentLength = 0;

    static EndRecord Decode(std::span<const std::uint8_t> bytes);
};

// Where a ZIP64 archive keeps its ZIP64 end record; it lies right in front
// of the classic end record.
struct Zip64Locator {
    static constexpr std::size_t kSize = 20;

    std::uint32_t signature = 0;
    std::uint32_t endRecordDisk = 0;
    std::uint64_t endRecordOffset = 0;
    std::uint32_t totalDisks = 0;

    static Zip64Locator Decode(std::span<const std::uint8_t> bytes);
};

// The fixed part of the ZIP64 end record, whose counts, sizes and offsets
// replace the classic end record's.
struct Zip64EndRecord {
    static constexpr std::size_t kSize = 56;

    std::uint32_t signature = 0;
    std::uint64_t recordSize = 0; // of what follows this field
    std::uint16_t versionMadeBy = 0;
    std::uint16_t versionNeeded = 0;
    std::uint32_t thisDisk = 0;
    std::uint32_t directoryDisk = 0;
    std::uint64_t entriesOnThisDisk = 0;
    std::uint64_t totalEntries = 0;
    std::uint64_t directorySize = 0;
    std::uint64_t directoryOffset = 0;

    static Zip64EndRecord Decode(std::span<const std::uint8_t> bytes);
};

// The fixed part of a central directory file header; the name, extra field
// and comment of the lengths given here follow it. Sizes, offset and disk
// are wide enough for the values of a ZIP64 extra block (see ApplyZip64).
struct CentralHeader {
    static constexpr std::size_t kSize = 46;

    std::uint32_t signature = 0;
    std::uint16_t versionMadeBy = 0;
    std::uint16_t versionNeeded = 0;
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint16_t modTime = 0;
    std::uint16_t modDate = 0;
    std::uint32_t crc32 = 0;
    std::uint64_t compressedSize = 0;
    std::uint64_t uncompressedSize = 0;
    std::uint16_t nameLength = 0;
    std::uint16_t extraLength = 0;
    std::uint16_t commentLength = 0;
    std::uint32_t diskStart = 0;
    std::uint16_t internalAttributes = 0;
    std::uint32_t externalAttributes = 0;
    std::uint64_t localHeaderOffset = 0;

    static CentralHeader Decode(std::span<const std::uint8_t> bytes);
};

// The fixed part of a local file header; the name and extra field follow it.
// The sizes are wide enough for a ZIP64 extra block's.
struct LocalHeader {
    static constexpr std::size_t kSize = 30;

    std::uint32_t signature = 0;
    std::uint16_t versionNeeded = 0;
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint16_t modTime = 0;
    std::uint16_t modDate = 0;
    std::uint32_t crc32 = 0;
    std::uint64_t compressedSize = 0;
    std::uint64_t uncompressedSize = 0;
    std::uint16_t nameLength = 0;
    std::uint16_t extraLength = 0;

    static LocalHeader Decode(std::span<const std::uint8_t> bytes);
};

// A data descriptor without its optional signature. An entry whose local
// header has a ZIP64 block has 8-byte sizes in its descriptor.
struct DataDescriptor {
    static constexpr std::size_t kSize = 12;
    static constexpr std::size_t kZip64Size = 20;

    std::uint32_t crc32 = 0;
    std::uint64_t compressedSize = 0;
    std::uint64_t uncompressedSize = 0;

    static DataDescriptor Decode(std::span<const std::uint8_t> bytes, bool zip64);
};

// The data of an extra field's ZIP64 block; none when it has none, or when
// the field is malformed (a block running past its end).
std::optional<std::span<const std::uint8_t>> FindZip64Block(std::span<const std::uint8_t> extraField);

enum class Zip64Block { None, Applied, TooShort };

// Takes the values that `header` marks as kept in the ZIP64 block
// (kZip64Size, kZip64Disk) from `extraField`, in the block's order:
// uncompressed size, compressed size, local header offset, disk. Without a
// block the marks are the values they are. TooShort: the block lacks a
// value it must hold.
Zip64Block ApplyZip64(CentralHeader& header, std::span<const std::uint8_t> extraField);
// The same for a local header, whose block holds both sizes whenever it
// holds one. Applied also when no size is marked: an entry whose local
// header has a ZIP64 block has 8-byte sizes in its data descriptor.
Zip64Block ApplyZip64(LocalHeader& header, std::span<const std::uint8_t> extraField);

} // namespace zipformat
