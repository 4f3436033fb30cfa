// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/zip/ReaderCases.h"

#include "tests/zip/TestArchive.h"
#include "zip/ZipException.h"
#include "zip/ZipWriter.h"

#include <climits>
#include <utility>

namespace {

using Entry = ZipWriter::Entry;
using Z = CZipException;

// These are the ZIP method numbers for stored and deflated data. 22 is the fixed size of the end
// record when it has no comment, which EndRecordAt relies on.
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::size_t kEndRecordSize = 22;

// Each case lists one of these outcomes per entry, in entry order; Raises pairs the Raised outcome
// with the exception cause it expects.
const Outcome ok { Outcome::Extracted };
const Outcome refused { Outcome::NotExtracted };
const Outcome fileError { Outcome::FileError };
Outcome Raises(int cause)
{
    return { Outcome::Raised, cause };
}

// Bytes that do not deflate at all.
std::string Noise(std::size_t n)
{
    // A xorshift generator with a fixed seed returns the same bytes for the same n on every call.
    // That is why a case can call Noise once to build its archive and again to state the expected
    // content.
    std::string s(n, '\0');
    std::uint32_t x = 2463534242u;
    for (char& c : s) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x);
    }
    return s;
}

// Deflate is the default method, so only stored entries need to name theirs.
Entry File(std::string name, std::string data, std::uint16_t method = kDeflated)
{
    return Entry::File(std::move(name), std::move(data), method);
}

// Takes the entry by value and returns the changed copy, so one field can be altered inside an
// initializer list.
template<typename Change>
Entry With(Entry e, Change change)
{
    change(e);
    return e;
}

// An entry made on Unix with `mode` (type and permissions) in the upper
// half of its external attributes.
Entry Unix(Entry e, std::uint32_t mode)
{
    // The high byte 3 of versionMadeBy marks a Unix host, which makes the reader take the upper 16
    // bits as a mode. The OR keeps any DOS bits already in the lower half.
    e.versionMadeBy = (3 << 8) | 20;
    e.externalAttributes |= mode << 16;
    return e;
}

// The entries are moved into the writer, and the whole archive is returned as bytes in memory.
std::vector<std::uint8_t> Zip(std::vector<Entry> entries, std::string comment = {})
{
    ZipWriter w;
    for (Entry& e : entries)
        w.Add(std::move(e));
    w.SetComment(std::move(comment));
    return w.Finish();
}

// A single-file archive has no volumes before it.
ArchiveFiles Single(std::vector<std::uint8_t> bytes)
{
    return { std::move(bytes), {} };
}

// A little-endian read; Put16 and Put32 below write in the same byte order.
std::uint32_t Get32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (b[at + 3] << 24));
}

void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

// Field offsets in an archive without comment: the end record is last, the
// first local header first.
std::size_t EndRecordAt(const std::vector<std::uint8_t>& b)
{
    // Only valid when there is no comment, since a comment follows the end record and would push
    // it away from the end.
    return b.size() - kEndRecordSize;
}
std::size_t DirectoryAt(const std::vector<std::uint8_t>& b)
{
    // Bytes 16 to 19 of the end record hold the offset at which the central directory starts.
    return Get32(b, EndRecordAt(b) + 16);
}

// An archive of the one entry `e` whose local or central header has the
// `width`-byte field at offset `field` changed to `value`.
enum class Header { Local, Central };
// The factory rebuilds the archive each time it runs, from the captured copy of e. The local
// header is taken to be at offset 0 because Zip adds no prefix.
std::function<ArchiveFiles()> Mutated(
    Header header, std::size_t field, int width, std::uint32_t value, Entry e = File("a.txt", Prose(3000)))
{
    return [=] {
        std::vector<std::uint8_t> b = Zip({ e });
        // For example, kCentralOffset with the directory at D patches bytes D+42 to D+45.
        const std::size_t at = (header == Header::Local ? 0 : DirectoryAt(b)) + field;
        if (width == 2)
            Put16(b, at, value);
        else
            Put32(b, at, value);
        return Single(b);
    };
}

// Local header field offsets.
constexpr std::size_t kLocalFlags = 6, kLocalMethod = 8, kLocalCrc = 14, kLocalCompressed = 18, kLocalUncompressed = 22,
                      kLocalNameLength = 26;
// Central header field offsets.
constexpr std::size_t kCentralSignature = 0, kCentralCompressed = 20, kCentralUncompressed = 24,
                      kCentralNameLength = 28, kCentralDisk = 34, kCentralOffset = 42;
// End record field offsets.
constexpr std::size_t kEndTotal = 10, kEndSize = 12, kEndOffset = 16;

// The same kind of patch as Mutated, aimed at a field of the end record of a one-entry archive.
std::function<ArchiveFiles()> EndRecordMutated(std::size_t field, int width, std::uint32_t value)
{
    return [=] {
        std::vector<std::uint8_t> b = Zip({ File("a.txt", "hello") });
        if (width == 2)
            Put16(b, EndRecordAt(b) + field, value);
        else
            Put32(b, EndRecordAt(b) + field, value);
        return Single(b);
    };
}

std::vector<ReaderCase> NoEndRecordCases()
{
    std::vector<ReaderCase> cases;
    // 0, 1 and 21 bytes are all shorter than the 22-byte end record, so there is nothing to find.
    for (const std::size_t n : { 0, 1, 21 })
        cases.push_back({ "file of " + std::to_string(n) + " bytes",
            [n] { return Single(std::vector<std::uint8_t>(n, 'P')); }, Z::causeNoEndRecord });
    cases.push_back({ "garbage",
        [] {
            // 70000 bytes is more than the 65557 bytes that are searched, so the search runs over
            // garbage from start to finish.
            const std::string s = Noise(70000);
            return Single({ s.begin(), s.end() });
        },
        Z::causeNoEndRecord });
    // 65536 bytes after the end record put its signature one byte beyond the
    // 65557 bytes that are searched.
    cases.push_back({ "end record too far from the end",
        [] {
            std::vector<std::uint8_t> b = Zip({ File("a.txt", "hello") });
            b.resize(b.size() + 65536, 'x');
            return Single(b);
        },
        Z::causeNoEndRecord });
    return cases;
}

std::vector<ReaderCase> EndRecordCases()
{
    std::vector<ReaderCase> cases;
    // A comment of 65535 bytes is the most that its 16-bit length can state, and it puts the
    // record at the far edge of the search.
    cases.push_back(
        { "longest comment", [] { return Single(Zip({ File("a.txt", "hello") }, std::string(65535, 'c'))); }, 0, { ok },
            { { "a.txt", "hello" } } });
    // With these comment lengths the signature lies across the edge of the
    // first 32768-byte search window, or just inside it.
    for (const std::size_t n : { 32746, 32747, 32748, 32749, 32750 })
        cases.push_back({ "signature near the window edge, comment " + std::to_string(n),
            [n] { return Single(Zip({ File("a.txt", "hello") }, std::string(n, 'c'))); }, 0, { ok },
            { { "a.txt", "hello" } } });
    // The signature nearest to the end wins, even inside the comment: here
    // it starts the record of an empty archive.
    cases.push_back({ "end record inside the comment",
        [] {
            // The signature followed by 18 zero bytes forms a complete 22-byte record with zero
            // counts and no comment, so the archive reads as empty and the real entry is never
            // seen.
            std::string fake("PK\x05\x06", 4);
            fake += std::string(18, '\0');
            return Single(Zip({ File("a.txt", "hello") }, "note " + fake));
        },
        0, {}, {} });
    cases.push_back({ "stub in front",
        [] {
            ZipWriter w;
            // The stub shifts every offset in the archive by its 3002 bytes. The expected tree
            // also shows the folder b/ that is made for b/c.txt.
            w.SetPrefix("MZ" + Noise(3000));
            w.Add(File("a.txt", "hello", kStored));
            w.Add(File("b/c.txt", Prose(5000)));
            return Single(w.Finish());
        },
        0, { ok, ok }, { { "a.txt", "hello" }, { "b/" }, { "b/c.txt", Prose(5000) } } });
    cases.push_back({ "empty archive", [] { return Single(Zip({})); }, 0, {}, {} });
    // Each of these patches leaves the end record disagreeing with the single "hello" entry or
    // with the file's length, and each one must fail the Open with causeDamagedArchive.
    cases.push_back({ "directory size 0 with entries", EndRecordMutated(kEndSize, 4, 0), Z::causeDamagedArchive });
    cases.push_back({ "no entries with a directory size", EndRecordMutated(kEndTotal, 2, 0), Z::causeDamagedArchive });
    cases.push_back(
        { "more entries than the directory holds", EndRecordMutated(kEndTotal, 2, 2), Z::causeDamagedArchive });
    cases.push_back(
        { "directory beyond the end record", EndRecordMutated(kEndOffset, 4, 0xFFFFFFF0), Z::causeDamagedArchive });
    // The four signature bytes are replaced by a value that is not the central header signature.
    cases.push_back({ "central header without signature", Mutated(Header::Central, kCentralSignature, 4, 0x02014b51),
        Z::causeDamagedArchive });
    // A name length of 300 on the only central record carries the name past the end of the
    // directory.
    cases.push_back({ "name running past the directory", Mutated(Header::Central, kCentralNameLength, 2, 300),
        Z::causeDamagedArchive });
    return cases;
}

// An archive of `entries` with ZIP64 records throughout, as zip -fz writes it.
std::vector<std::uint8_t> Zip64(std::vector<Entry> entries, std::string prefix = {})
{
    ZipWriter w;
    // With SetZip64 the writer adds the ZIP64 end record, its locator and the ZIP64 blocks in each
    // entry.
    w.SetZip64(true);
    w.SetPrefix(std::move(prefix));
    for (Entry& e : entries)
        w.Add(std::move(e));
    return w.Finish();
}

void Put64(std::vector<std::uint8_t>& b, std::size_t at, std::uint64_t v)
{
    // The low half is written first, keeping the little-endian order.
    Put32(b, at, static_cast<std::uint32_t>(v));
    Put32(b, at + 4, static_cast<std::uint32_t>(v >> 32));
}

// ZIP64 end record field offsets, counted from the end of an archive
// without comment: the record, its locator and the end record close it.
constexpr std::size_t kZip64RecordFromEnd = 22 + 20 + 56;
// These are field offsets inside the 56-byte ZIP64 end record: the total entry count, the
// directory size and the directory offset, each 8 bytes wide.
constexpr std::size_t kZip64Total = 32, kZip64DirectorySize = 40, kZip64DirectoryOffset = 48;

std::size_t Zip64DirectoryAt(const std::vector<std::uint8_t>& b)
{
    // Reads only the low 32 bits of the 64-bit offset, which hold all of it for these small
    // archives.
    return Get32(b, b.size() - kZip64RecordFromEnd + kZip64DirectoryOffset);
}

std::function<ArchiveFiles()> Zip64RecordMutated(std::size_t field, std::uint64_t value)
{
    return [=] {
        // The patch goes into the ZIP64 record of a one-entry archive, at kZip64RecordFromEnd
        // bytes from the end plus the field offset.
        std::vector<std::uint8_t> b = Zip64({ File("a.txt", "hello") });
        Put64(b, b.size() - kZip64RecordFromEnd + field, value);
        return Single(b);
    };
}

// ZIP64 records replace the 32-bit sizes and offsets and the 16-bit counts;
// their wide values get the same checks against the file.
std::vector<ReaderCase> Zip64Cases()
{
    std::vector<ReaderCase> cases;
    const auto described = [](Entry e) {
        e.descriptor = ZipWriter::Descriptor::WithSignature;
        return e;
    };
    // Mixes stored, deflated, described and empty entries, so that every data path reads its sizes
    // from the ZIP64 blocks.
    cases.push_back({ "ZIP64 records throughout",
        [=] {
            return Single(Zip64({ File("a.txt", "hello", kStored), File("b/c.txt", Prose(5000)),
                described(File("d", Prose(40000))), File("e", "") }));
        },
        0, { ok, ok, ok, ok },
        { { "a.txt", "hello" }, { "b/" }, { "b/c.txt", Prose(5000) }, { "d", Prose(40000) }, { "e", "" } } });
    cases.push_back({ "ZIP64 behind a stub",
        [] {
            return Single(Zip64({ File("a.txt", "hello"), File("b", Prose(300)) }, "MZ" + Noise(3000)));
        },
        0, { ok, ok }, { { "a.txt", "hello" }, { "b", Prose(300) } } });
    // A block holding none of the entry's values changes nothing.
    cases.push_back({ "ZIP64 block with nothing marked",
        [] {
            // The block carries 8 zero bytes, but the central sizes are not 0xFFFFFFFF, so none of
            // its values is asked for.
            return Single(Zip({ With(File("a.txt", "hello"),
                [](Entry& e) { e.extra = std::string("\x01\x00\x08\x00", 4) + std::string(8, '\0'); }) }));
        },
        0, { ok }, { { "a.txt", "hello" } } });
    cases.push_back({ "ZIP64 block too short for its marks",
        [] {
            std::vector<std::uint8_t> b = Zip({ With(File("a.txt", "hello"),
                [](Entry& e) { e.extra = std::string("\x01\x00\x08\x00", 4) + std::string(8, '\0'); }) });
            // Setting both central sizes to 0xFFFFFFFF says that both are in the ZIP64 block,
            // which then needs 16 bytes but holds only 8.
            Put32(b, DirectoryAt(b) + kCentralCompressed, 0xFFFFFFFF);
            Put32(b, DirectoryAt(b) + kCentralUncompressed, 0xFFFFFFFF);
            return Single(b);
        },
        Z::causeDamagedArchive });
    cases.push_back({ "ZIP64 locator without its record",
        [] {
            std::vector<std::uint8_t> b = Zip64({ File("a.txt", "hello") });
            // The bytes where the locator points no longer hold the ZIP64 record signature.
            Put32(b, b.size() - kZip64RecordFromEnd, 0x06064b51);
            return Single(b);
        },
        Z::causeDamagedArchive });
    // A count of 1000 for a directory that holds one record.
    cases.push_back(
        { "ZIP64 count beyond the directory", Zip64RecordMutated(kZip64Total, 1000), Z::causeDamagedArchive });
    // A count that no allocation could hold; the expected result is causeDamagedArchive, not
    // running out of memory.
    cases.push_back(
        { "ZIP64 count past any memory", Zip64RecordMutated(kZip64Total, 0xFFFFFFFFFFFFFFF0), Z::causeDamagedArchive });
    cases.push_back({ "ZIP64 directory larger than the file",
        Zip64RecordMutated(kZip64DirectorySize, 0xFFFFFFFFFFFFFF00), Z::causeDamagedArchive });
    cases.push_back({ "ZIP64 directory offset beyond the file",
        Zip64RecordMutated(kZip64DirectoryOffset, 0x7FFFFFFFFFFFFF00), Z::causeDamagedArchive });
    // The entry's offset, in its central ZIP64 block after both sizes.
    cases.push_back({ "ZIP64 local header offset beyond any file",
        [] {
            std::vector<std::uint8_t> b = Zip64({ File("a", "hello"), File("b", "next") });
            // The position is 46 bytes of fixed central header, the 1-byte name "a", the 4-byte
            // block header and the two 8-byte sizes. The Open still succeeds, and only the
            // extraction of the first entry raises.
            Put64(b, Zip64DirectoryAt(b) + 46 + 1 + 4 + 16, 0xFFFFFFFFFFFFFF00);
            return Single(b);
        },
        0, { Raises(Z::causeDamagedArchive) }, {} });
    cases.push_back({ "ZIP64 sizes that run past the file",
        [] {
            std::vector<std::uint8_t> b = Zip64({ File("a", "hello", kStored) });
            // The local copies sit at 30 + 1 + 4 and the central ones at 46 + 1 + 4. All four are
            // patched so that the copies agree with each other, and only the check against the
            // file's length can catch them.
            for (const std::size_t at : { std::size_t { 30 + 1 + 4 }, std::size_t { 30 + 1 + 4 + 8 },
                     Zip64DirectoryAt(b) + 46 + 1 + 4, Zip64DirectoryAt(b) + 46 + 1 + 4 + 8 })
                Put64(b, at, 0xFFFFFFFFFFFFFFF0);
            return Single(b);
        },
        0, { Raises(Z::causeDamagedArchive) }, {} });
    return cases;
}

std::vector<ReaderCase> DataCases()
{
    // 2 × 65535 bytes makes exactly two reads at a chunk size of 65535.
    const std::string twoChunks = Prose(2 * 65535);
    std::vector<ReaderCase> cases;
    cases.push_back({ "stored and deflated",
        [] {
            return Single(Zip({ File("a.txt", "hello", kStored), File("b.txt", Prose(20000)) }));
        },
        0, { ok, ok }, { { "a.txt", "hello" }, { "b.txt", Prose(20000) } } });
    cases.push_back({ "empty entries",
        [] {
            return Single(Zip({ File("stored", "", kStored), File("deflated", "") }));
        },
        0, { ok, ok }, { { "deflated", "" }, { "stored", "" } } });
    cases.push_back({ "two whole chunks",
        [=] {
            return Single(Zip({ File("stored", twoChunks, kStored), File("deflated", twoChunks) }));
        },
        0, { ok, ok }, { { "deflated", twoChunks }, { "stored", twoChunks } } });
    cases.push_back({ "incompressible data", [] { return Single(Zip({ File("noise", Noise(300000)) })); }, 0, { ok },
        { { "noise", Noise(300000) } } });
    for (const auto descriptor : { ZipWriter::Descriptor::WithSignature, ZipWriter::Descriptor::WithoutSignature }) {
        const char* label = descriptor == ZipWriter::Descriptor::WithSignature ? "with" : "without";
        cases.push_back({ std::string("data descriptors ") + label + " signature",
            [descriptor] {
                // Both entries and the empty one get the descriptor, so each one's sizes must come
                // from after its data.
                const auto described = [descriptor](Entry e) {
                    e.descriptor = descriptor;
                    return e;
                };
                return Single(Zip({ described(File("a", Prose(40000), kStored)), described(File("b", Prose(40000))),
                    described(File("c", "")) }));
            },
            0, { ok, ok, ok }, { { "a", Prose(40000) }, { "b", Prose(40000) }, { "c", "" } } });
    }
    cases.push_back({ "data descriptor that disagrees",
        [] {
            std::vector<std::uint8_t> b = Zip({ With(
                File("a", "hello", kStored), [](Entry& e) { e.descriptor = ZipWriter::Descriptor::WithSignature; }) });
            // The offset is 30 bytes of header, 1 of name and 5 of stored data, followed by the
            // descriptor's 4-byte signature and 4-byte CRC. The value 4 contradicts the real 5,
            // yet "hello" is on disk, so the data is written before the descriptor is compared.
            Put32(b, 30 + 1 + 5 + 8, 4); // the descriptor's compressed size
            return Single(b);
        },
        0, { Raises(Z::causeDamagedArchive) }, { { "a", "hello" } } });
    cases.push_back({ "stored data with a wrong CRC stays on disk",
        [] {
            // The file keeps all 70000 bytes despite the error, and "b" is missing from the
            // expected tree, so nothing after the raise is extracted.
            return Single(
                Zip({ With(File("a", Prose(70000), kStored), [](Entry& e) { e.crc = 1234; }), File("b", "never") }));
        },
        0, { Raises(Z::causeCrcMismatch) }, { { "a", Prose(70000) } } });
    cases.push_back({ "deflated data with a wrong CRC",
        [] { return Single(Zip({ With(File("a", Prose(100)), [](Entry& e) { e.crc = 1; }) })); }, 0,
        { Raises(Z::causeCrcMismatch) }, { { "a", Prose(100) } } });
    cases.push_back({ "corrupt deflate data",
        [] { return Single(Zip({ With(File("a", "hello"), [](Entry& e) { e.rawData = "\xff\xff\xff"; }) })); }, 0,
        { Raises(Z::causeZlibDataError) }, { { "a", "" } } });
    cases.push_back({ "deflate data that ends early",
        [] {
            // Noise barely compresses, so 500 bytes cut its deflate stream well short, and zlib
            // reports a buffer error. The file is left empty.
            return Single(Zip({ With(
                File("a", Noise(1000)), [](Entry& e) { e.rawData = ZipWriter::Deflate(e.data).substr(0, 500); }) }));
        },
        0, { Raises(Z::causeZlibBufError) }, { { "a", "" } } });
    // Never more than the declared size, whatever the data holds.
    cases.push_back({ "deflated data longer than declared",
        [] { return Single(Zip({ With(File("a", Prose(1000)), [](Entry& e) { e.uncompressedSize = 10; }) })); }, 0,
        { Raises(Z::causeCrcMismatch) }, { { "a", Prose(10) } } });
    cases.push_back({ "deflated data shorter than declared",
        [] {
            // A stream that ends 1000 bytes short of the declared size is refused without raising:
            // the 1000 bytes stay on disk and "b" is still extracted.
            return Single(
                Zip({ With(File("a", Prose(1000)), [](Entry& e) { e.uncompressedSize = 2000; }), File("b", "next") }));
        },
        0, { refused, ok }, { { "a", Prose(1000) }, { "b", "next" } } });
    cases.push_back({ "stored sizes that disagree",
        [] {
            // A stored entry's two sizes must be equal; here they are 1000 and 10, so nothing is
            // written.
            return Single(Zip({ With(File("a", Prose(1000), kStored), [](Entry& e) { e.uncompressedSize = 10; }) }));
        },
        0, { Raises(Z::causeDamagedArchive) }, {} });
    cases.push_back({ "data running past the end of the file",
        Mutated(Header::Central, kCentralCompressed, 4, 0x7FFFFFFF,
            With(File("a", "hello"), [](Entry& e) { e.descriptor = ZipWriter::Descriptor::WithSignature; })),
        0, { Raises(Z::causeDamagedArchive) }, {} });
    cases.push_back({ "local header beyond the file", Mutated(Header::Central, kCentralOffset, 4, 0x00FFFFFF), 0,
        { Raises(Z::causeDamagedArchive) }, {} });
    // A single file has only disk 0, so a header placed on disk 1 cannot be reached.
    cases.push_back({ "single file naming another disk", Mutated(Header::Central, kCentralDisk, 2, 1), 0,
        { Raises(Z::causeDamagedArchive) }, {} });
    cases.push_back({ "encrypted entry",
        [] {
            return Single(
                Zip({ With(File("secret", "hello", kStored), [](Entry& e) { e.flags = 1; }), File("plain", "text") }));
        },
        0, { refused, ok }, { { "plain", "text" } } });
    cases.push_back({ "bzip2 entry",
        [] {
            // Method 12 is bzip2, which raises instead of being refused, so "b" is never reached.
            return Single(Zip({ File("a", "hello", 12), File("b", "next") }));
        },
        0, { Raises(Z::causeUnsupportedMethod) }, {} });
    return cases;
}

// Entries whose bytes are also another entry's: each would write the shared
// data again, so that a small archive fills the disk.
std::vector<ReaderCase> OverlapCases()
{
    std::vector<ReaderCase> cases;
    cases.push_back({ "entries sharing one deflate stream",
        [] {
            // b and c point at entry 1's data. Even "a", the owner of that data, raises, because
            // each entry in a shared range overlaps the others.
            const auto sharing = [](std::string name) {
                return With(File(std::move(name), Prose(300000)), [](Entry& e) { e.sharesDataOf = 1; });
            };
            return Single(Zip({ File("first", "1"), File("a", Prose(300000)), sharing("b"), sharing("c") }));
        },
        0, { ok, Raises(Z::causeDamagedArchive) }, { { "first", "1" } } });
    cases.push_back({ "data that covers the next entry's header",
        [] {
            std::vector<std::uint8_t> b = Zip({ File("a", Noise(1000), kStored), File("b", "hidden", kStored) });
            // The length covers a's 1000 bytes, b's 30-byte header, its 1-byte name and its 6
            // bytes of data. All four size fields are set so that they agree, and only the layout
            // check finds the overlap.
            const std::uint32_t covering = 1000 + 30 + 1 + 6;
            for (const std::size_t at : { kLocalCompressed, kLocalUncompressed, DirectoryAt(b) + kCentralCompressed,
                     DirectoryAt(b) + kCentralUncompressed })
                Put32(b, at, covering);
            return Single(b);
        },
        0, { Raises(Z::causeDamagedArchive) }, {} });
    return cases;
}

std::vector<ReaderCase> LocalHeaderCases()
{
    std::vector<ReaderCase> cases;
    // Each field is set to 2 in the local header only, so it disagrees with the central copy; for
    // instance, the local name length becomes 2 for the 5-byte "a.txt".
    const std::pair<const char*, std::pair<std::size_t, int>> fields[] = { { "flag", { kLocalFlags, 2 } },
        { "method", { kLocalMethod, 2 } }, { "name length", { kLocalNameLength, 2 } }, { "CRC", { kLocalCrc, 4 } },
        { "compressed size", { kLocalCompressed, 4 } }, { "uncompressed size", { kLocalUncompressed, 4 } } };
    for (const auto& [label, field] : fields)
        cases.push_back({ std::string("local header differs: ") + label,
            Mutated(Header::Local, field.first, field.second, 2), 0, { Raises(Z::causeDamagedArchive) }, {} });
    // With a data descriptor the local CRC and sizes are not looked at.
    cases.push_back({ "local sizes ignored before a descriptor",
        Mutated(Header::Local, kLocalCompressed, 4, 77,
            With(File("a.txt", Prose(3000)), [](Entry& e) { e.descriptor = ZipWriter::Descriptor::WithSignature; })),
        0, { ok }, { { "a.txt", Prose(3000) } } });
    return cases;
}

std::vector<ReaderCase> NameCases()
{
    std::vector<ReaderCase> cases;
    cases.push_back({ "folders",
        [] {
            // The expected tree lists every folder along with the file, in path order.
            return Single(
                Zip({ Entry::Folder("Skins/"), Entry::Folder("Skins/Blue/"), File("Skins/Blue/Back.bmp", "BM") }));
        },
        0, { ok, ok, ok }, { { "Skins/" }, { "Skins/Blue/" }, { "Skins/Blue/Back.bmp", "BM" } } });
    cases.push_back(
        { "nested file creates its folders", [] { return Single(Zip({ File("Skins/Blue/Back.bmp", "BM") })); }, 0,
            { ok }, { { "Skins/" }, { "Skins/Blue/" }, { "Skins/Blue/Back.bmp", "BM" } } });
    cases.push_back(
        { "backslashes separate folders", [] { return Single(Zip({ File("Skins\\Blue\\Back.bmp", "BM") })); }, 0,
            { ok }, { { "Skins/" }, { "Skins/Blue/" }, { "Skins/Blue/Back.bmp", "BM" } } });
    cases.push_back({ "drive and root are dropped",
        [] {
            // "C:\x\y.bmp" becomes x/y.bmp, and "/etc/z" becomes etc/z inside the destination.
            return Single(Zip({ File("C:\\x\\y.bmp", "1"), File("/etc/z", "2") }));
        },
        0, { ok, ok }, { { "etc/" }, { "etc/z", "2" }, { "x/" }, { "x/y.bmp", "1" } } });
    // Java's jar and libarchive-based tools (Windows' tar among them) mark
    // folders by a trailing separator or by a Unix folder mode alone.
    cases.push_back({ "folder entries without the folder bit",
        [] {
            // Both are empty entries whose names end in a separator, one with slashes and one with
            // backslashes; both become folders, together with Win/ above Sub/.
            return Single(Zip({ File("META-INF/", "", kStored), File("Win\\Sub\\", ""),
                File("META-INF/MANIFEST.MF", "Manifest-Version: 1.0\n") }));
        },
        0, { ok, ok, ok },
        { { "META-INF/" }, { "META-INF/MANIFEST.MF", "Manifest-Version: 1.0\n" }, { "Win/" }, { "Win/Sub/" } } });
    cases.push_back({ "folder entries by their Unix mode",
        [] {
            // "bsdtar" has no trailing slash, but its mode 040750 makes it a folder with 0750. A
            // file with no Unix mode gets 0644.
            return Single(Zip({ Unix(File("bsdtar", "", kStored), 040750), Unix(File("slashed/", "", kStored), 040700),
                File("bsdtar/in", "x") }));
        },
        0, { ok, ok, ok }, { { "bsdtar/", "", 0750 }, { "bsdtar/in", "x", 0644 }, { "slashed/", "", 0700 } } });
    // The destination folder is the caller's: named by an entry, it stays
    // as it is (the lifecycle tests look at its permissions); a file cannot
    // take its place.
    cases.push_back({ "entries naming the destination itself",
        [] {
            // "./" and "/" succeed without touching the destination. "a/.." and "." would replace
            // it with a file, so they are refused.
            return Single(Zip({ Unix(Entry::Folder("./"), 040777), Entry::Folder("/"), File("a/..", "x"),
                File(".", "y"), File("kept", "z") }));
        },
        0, { ok, ok, refused, refused, ok }, { { "kept", "z" } } });
    // 32,767 nested folders in a name of 65,535 bytes: refused before a
    // single folder is made.
    cases.push_back({ "name longer than the system's path limit",
        [] {
            // 32767 copies of "a/" make 65534 bytes, and "x" brings the name to 65535, the most
            // that its 16-bit length allows.
            std::string deep;
            while (deep.size() < 65534)
                deep += "a/";
            return Single(Zip({ File(deep + "x", "deep", kStored), File("after", "1") }));
        },
        0, { refused, ok }, { { "after", "1" } } });
    cases.push_back({ "name component longer than the system's name limit",
        [] {
            // A component of NAME_MAX + 1 bytes is refused before its folder is made, so no d/
            // appears, while exactly NAME_MAX bytes still extracts.
            return Single(Zip({ File("d/" + std::string(NAME_MAX + 1, 'n'), "long", kStored),
                File("e/" + std::string(NAME_MAX, 'n'), "longest", kStored) }));
        },
        0, { refused, ok }, { { "e/" }, { "e/" + std::string(NAME_MAX, 'n'), "longest" } } });
    cases.push_back({ "names that climb out are refused",
        [] {
            // "a/../b" goes down and back up without leaving the destination, so it extracts as
            // "b".
            return Single(Zip({ File("../x", "1"), File("a/../../y", "2"), File("..\\z", "3"), File("C:..\\w", "4"),
                File("a/../b", "5") }));
        },
        0, { refused, refused, refused, refused, ok }, { { "b", "5" } } });
    cases.push_back({ "names in code page 437 and UTF-8",
        [] {
            // Without flag 0x800 or a Unix host, each name is read as code page 437, even when its
            // bytes would also be valid UTF-8 (entry 3). With either of those marks, the same
            // bytes are taken as UTF-8.
            return Single(Zip({ File("Gr\x81n.txt", "1"), File("\x8e\xe1", "2"), File("\xc3\xbc", "3"),
                With(File("Gr\xc3\xbcn-utf8.txt", "4"), [](Entry& e) { e.flags = 0x800; }),
                With(File("Gr\xc3\xbcn-unix.txt", "5"), [](Entry& e) { e.versionMadeBy = (3 << 8) | 20; }) }));
        },
        0, { ok, ok, ok, ok, ok },
        { { "Grün-unix.txt", "5" }, { "Grün-utf8.txt", "4" }, { "Grün.txt", "1" }, { "Äß", "2" }, { "├╝", "3" } } });
    return cases;
}

std::vector<ReaderCase> AttributeCases()
{
    std::vector<ReaderCase> cases;
    // The expected mtime is the entry's DOS date and time converted to seconds, as
    // ExtractEntryTest checks in its own time zone.
    cases.push_back({ "modification time",
        [] {
            return Single(Zip({ With(File("a", "x"), [](Entry& e) {
                e.dosDate = ZipWriter::DosDate(2024, 5, 17);
                e.dosTime = ZipWriter::DosTime(13, 45, 30);
            }) }));
        },
        0, { ok }, { { "a", "x", 0644, 1715953530 } } });
    // A DOS date of 0 is not a valid date: the entry is refused, but its content is still written.
    cases.push_back({ "invalid time leaves the file without it",
        [] { return Single(Zip({ With(File("a", "x"), [](Entry& e) { e.dosDate = 0; }) })); }, 0, { refused },
        { { "a", "x" } } });
    cases.push_back({ "DOS read-only file and folder",
        [] {
            // 0x01 is the DOS read-only bit, which removes every write bit from 0755 and 0644;
            // 0x11 also has the folder bit. Without the read-only bit a file gets 0644.
            return Single(Zip({ With(Entry::Folder("ro/"), [](Entry& e) { e.externalAttributes = 0x11; }),
                With(File("ro/a", "x"), [](Entry& e) { e.externalAttributes = 0x01; }), File("ro/b", "y") }));
        },
        0, { ok, ok, ok }, { { "ro/", "", 0555 }, { "ro/a", "x", 0444 }, { "ro/b", "y", 0644 } } });
    cases.push_back({ "Unix permissions",
        [=] {
            // Only permission bits reach the disk: 0106755 arrives as 0755 with set-id dropped,
            // and the type bits select file or folder.
            return Single(Zip({ Unix(File("run", "#!"), 0100751), Unix(File("setid", "s"), 0106755),
                Unix(Entry::Folder("private/"), 040700), Unix(File("private/f", "f"), 0100600) }));
        },
        0, { ok, ok, ok, ok },
        { { "private/", "", 0700 }, { "private/f", "f", 0600 }, { "run", "#!", 0751 }, { "setid", "s", 0755 } } });
    cases.push_back({ "symbolic link written as a plain file",
        [=] { return Single(Zip({ Unix(File("link", "/etc/passwd", kStored), 0120777) })); }, 0, { ok },
        { { "link", "/etc/passwd", 0644 } } });
    return cases;
}

std::vector<ReaderCase> VolumeCases()
{
    const auto volumes = [](bool loseSecond) {
        ZipWriter w;
        w.Add(File("a", Noise(700), kStored));
        w.Add(File("b", Prose(2000)));
        w.Add(File("c", Noise(500)));
        // The archive is cut into volumes of 400 bytes. The last one, holding the directory, is
        // the file that gets opened, and the earlier ones go to volumesBefore in order.
        std::vector<std::vector<std::uint8_t>> v = w.FinishVolumes(400);
        if (loseSecond)
            v[1].clear();
        ArchiveFiles files { v.back(), {} };
        v.pop_back();
        files.volumesBefore = std::move(v);
        return files;
    };
    std::vector<ReaderCase> cases;
    cases.push_back({ "numbered volumes", [=] { return volumes(false); }, 0, { ok, ok, ok },
        { { "a", Noise(700) }, { "b", Prose(2000) }, { "c", Noise(500) } } });
    // Emptying the second volume breaks "a", which spans it; the entry ends in a file error and
    // leaves an empty file.
    cases.push_back({ "lost volume", [=] { return volumes(true); }, 0, { fileError }, { { "a", "" } } });
    return cases;
}

} // namespace

const std::vector<ReaderCase>& ReaderCases()
{
    // The cases are built once, on the first call, by a function-local static. The groups are
    // concatenated in the order listed, so a case's position is stable between runs.
    static const std::vector<ReaderCase> cases = [] {
        std::vector<ReaderCase> all;
        for (auto group : { NoEndRecordCases, EndRecordCases, Zip64Cases, DataCases, OverlapCases, LocalHeaderCases,
                 NameCases, AttributeCases, VolumeCases }) {
            std::vector<ReaderCase> some = group();
            all.insert(all.end(), std::make_move_iterator(some.begin()), std::make_move_iterator(some.end()));
        }
        return all;
    }();
    return cases;
}
