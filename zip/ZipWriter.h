// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Writes ZIP archives in memory: the bundled skin packages (skin-gen) and
// the test fixtures of the archive reader. Knows nothing of Qt.
//
//     ZipWriter w;
//     w.Add(ZipWriter::Entry::File("Skin.ini", text));
//     std::vector<std::uint8_t> bytes = w.Finish();
//
// An entry made by File or Folder, with none of its hostile fields set,
// gives a correct archive. The hostile fields (marked so below) and
// FinishVolumes exist for the reader's tests: every field the reader looks
// at can be set, including ones that make an archive wrong, so that a
// fixture shows exactly the fault it is about. They are plain overrides of
// what would be written, so they live here rather than in a test-only
// extension, which would need hooks into the layout for each of them.
class ZipWriter {
public:
    enum class Descriptor { None, WithSignature, WithoutSignature };

    struct Entry {
        std::string name; // stored as these bytes
        std::string data; // the uncompressed content
        std::uint16_t method = 8; // 8 deflates; any other value stores the data as it is
        std::uint16_t flags = 0; // bit 3 is added when a descriptor follows the data
        Descriptor descriptor = Descriptor::None;
        std::uint32_t externalAttributes = 0;
        std::uint16_t versionMadeBy = 20; // high byte: 0 DOS, 3 Unix
        std::uint16_t dosTime = 0;
        std::uint16_t dosDate = (1 << 5) | 1; // 1980-01-01
        std::string extra; // local and central extra field
        // Hostile: written instead of what the data gives.
        std::optional<std::uint32_t> crc; // instead of the real CRC-32
        std::optional<std::uint32_t> compressedSize; // instead of the real sizes
        std::optional<std::uint32_t> uncompressedSize;
        std::optional<std::string> rawData; // in place of the compressed data
        // Hostile: the position (in the order added) of an earlier entry
        // whose local header and data this one's central record points at;
        // it then has none of its own. Archives built to expand far beyond
        // their size share one deflate stream between entries like this.
        std::optional<std::size_t> sharesDataOf;

        static Entry File(std::string name, std::string data, std::uint16_t method = 8);
        static Entry Folder(std::string name);
    };

    // ZIP64 records, as Info-ZIP's zip writes them for input of unknown
    // size (-fz): every size and offset in an extra block (local headers
    // have both sizes there, data descriptors 8-byte sizes), the counts and
    // the directory's place in a ZIP64 end record, and the classic fields
    // marked as kept there. More than 65,535 entries need it.
    void SetZip64(bool zip64) { m_bZip64 = zip64; }

    void Add(Entry entry);
    void SetComment(std::string comment);
    // Bytes written in front of the archive (a program stub, say). Stored
    // offsets do not count them, as when a stub is put in front of a finished
    // archive.
    void SetPrefix(std::string prefix);

    std::vector<std::uint8_t> Finish() const;

    // The archive split into volumes of at most `volumeSize` bytes (a header
    // never straddles two volumes, entry data may); the last one holds the
    // end record.
    std::vector<std::vector<std::uint8_t>> FinishVolumes(std::size_t volumeSize) const;

    // Raw deflate, as entries of method 8 hold it.
    static std::string Deflate(const std::string& data);

    static std::uint16_t DosDate(int year, int month, int day);
    static std::uint16_t DosTime(int hour, int minute, int second);

    static void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

private:
    std::vector<Entry> m_entries;
    std::string m_comment;
    std::string m_prefix;
    bool m_bZip64 = false;
};
