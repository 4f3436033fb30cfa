// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip/ZipWriter.h"

#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <zlib.h>

namespace {

// Bit 3 of the general purpose flags; Lay ORs it into an entry's flags whenever a descriptor
// follows its data, even when the entry's own flags lack it.
constexpr std::uint16_t kFlagDataDescriptor = 0x0008;

// Builds a record little-endian, low byte first. Each method appends and returns the builder, so
// the fields of a record chain in the order they are written.
class Bytes {
public:
    // Keeps only the low 16 bits: U32(0x04034b50) goes through here twice and gives the bytes 50
    // 4b 03 04.
    Bytes& U16(std::uint32_t v)
    {
        m_bytes.push_back(static_cast<std::uint8_t>(v));
        m_bytes.push_back(static_cast<std::uint8_t>(v >> 8));
        return *this;
    }
    Bytes& U32(std::uint32_t v)
    {
        U16(v & 0xFFFF);
        return U16(v >> 16);
    }
    // Low word first, then high, as ZIP64 fields are stored.
    Bytes& U64(std::uint64_t v)
    {
        U32(static_cast<std::uint32_t>(v));
        return U32(static_cast<std::uint32_t>(v >> 32));
    }
    Bytes& Raw(const std::string& s)
    {
        m_bytes.insert(m_bytes.end(), s.begin(), s.end());
        return *this;
    }
    const std::vector<std::uint8_t>& Get() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace

// Raw deflate: the negative window bits leave out the zlib header and trailer, which ZIP entries
// do not hold. The output buffer is sized by deflateBound, so one deflate call with Z_FINISH must
// reach Z_STREAM_END.
std::string ZipWriter::Deflate(const std::string& data)
{
    z_stream stream {};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("ZipWriter: deflateInit2 failed");
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    // Ends the stream before the result is checked, so its memory is freed on the failing path
    // too.
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("ZipWriter: deflate failed");
    // Trims the deflateBound-sized buffer to the bytes actually produced.
    out.resize(stream.total_out);
    return out;
}

namespace {

// Lays records and data out over volumes. Records (headers, descriptors, the
// end record) start a new volume when they do not fit what is left of the
// current one; data fills volumes to the brim.
class VolumeSink {
public:
    struct Position {
        std::uint16_t disk;
        std::uint32_t offset;
    };

    explicit VolumeSink(std::size_t volumeSize)
        : m_nVolumeSize(volumeSize)
        , m_volumes(1)
    {
    }

    // Opens a new volume only when volumes are limited, the current one already holds bytes, and n
    // would pass the limit. An empty volume takes a record even when it is larger than the limit.
    // With a limit of 100, 90 bytes used and n = 30, the record goes to {disk 1, offset 0}.
    // Nothing is written here.
    Position PlaceRecord(std::size_t n)
    {
        if (m_nVolumeSize != 0 && !m_volumes.back().empty() && m_volumes.back().size() + n > m_nVolumeSize)
            m_volumes.emplace_back();
        return Here();
    }

    // Places again before appending. When the caller has already placed the record, this call
    // finds it fits and keeps the same position.
    void Record(const std::vector<std::uint8_t>& bytes)
    {
        PlaceRecord(bytes.size());
        Append(bytes.data(), bytes.size());
    }

    // Data may straddle volumes. With a limit of 100, 90 bytes used and 25 bytes of data, 10 bytes
    // fill the current volume and 15 start the next.
    void Data(const std::string& data)
    {
        const auto* p = reinterpret_cast<const std::uint8_t*>(data.data());
        std::size_t n = data.size();
        while (n > 0) {
            if (m_nVolumeSize != 0 && m_volumes.back().size() >= m_nVolumeSize)
                m_volumes.emplace_back();
            const std::size_t room = m_nVolumeSize == 0 ? n : m_nVolumeSize - m_volumes.back().size();
            const std::size_t k = std::min(n, room);
            Append(p, k);
            p += k;
            n -= k;
        }
    }

    Position Here() const
    {
        return { static_cast<std::uint16_t>(m_volumes.size() - 1),
            static_cast<std::uint32_t>(m_volumes.back().size()) };
    }

    // Moves the volumes out, leaving the sink empty, so it is called once, after the end record.
    std::vector<std::vector<std::uint8_t>> Take() { return std::move(m_volumes); }

private:
    void Append(const std::uint8_t* p, std::size_t n) { m_volumes.back().insert(m_volumes.back().end(), p, p + n); }

    std::size_t m_nVolumeSize;
    std::vector<std::vector<std::uint8_t>> m_volumes;
};

// What the local pass wrote for one entry, which the central pass repeats, including where its
// local header starts.
struct Written {
    const ZipWriter::Entry* entry;
    std::uint16_t flags;
    std::uint32_t crc;
    std::uint32_t compressedSize;
    std::uint32_t uncompressedSize;
    VolumeSink::Position local;
};

// A ZIP64 extra block holding `values`, each 8 bytes.
std::string Zip64Extra(std::initializer_list<std::uint64_t> values)
{
    Bytes block;
    block.U16(0x0001).U16(static_cast<std::uint32_t>(8 * values.size()));
    for (const std::uint64_t value : values)
        block.U64(value);
    return { block.Get().begin(), block.Get().end() };
}

// In a classic field, 0xFFFFFFFF says the real value is held in the ZIP64 extra block.
constexpr std::uint32_t kInZip64 = 0xFFFFFFFF;

// Three passes over the same sink: local headers with data and descriptors in the order added,
// then the central directory, then the end records. Every position stored in a record comes from
// the sink, so it counts per volume.
std::vector<std::vector<std::uint8_t>> Lay(
    const std::vector<ZipWriter::Entry>& entries, const std::string& comment, std::size_t volumeSize, bool zip64)
{
    VolumeSink sink(volumeSize);
    std::vector<Written> written;
    for (const ZipWriter::Entry& e : entries) {
        // rawData wins over compression. Only method 8 deflates. The CRC below is always taken
        // over e.data, even when rawData replaces what is stored.
        const std::string stored = e.rawData ? *e.rawData : e.method == 8 ? ZipWriter::Deflate(e.data) : e.data;
        const std::uint32_t realCrc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(e.data.data()), static_cast<uInt>(e.data.size())));
        Written w { &e, e.flags, e.crc.value_or(realCrc),
            e.compressedSize.value_or(static_cast<std::uint32_t>(stored.size())),
            e.uncompressedSize.value_or(static_cast<std::uint32_t>(e.data.size())), {} };
        const bool descriptor = e.descriptor != ZipWriter::Descriptor::None;
        if (descriptor)
            w.flags |= kFlagDataDescriptor;
        // Repeats the earlier entry's local position and writes no header or data. at() throws
        // when the index is not that of an entry already added, since written holds earlier
        // entries only.
        if (e.sharesDataOf) {
            w.local = written.at(*e.sharesDataOf).local;
            written.push_back(w);
            continue;
        }

        Bytes local;
        local.U32(0x04034b50).U16(zip64 ? 45 : 20).U16(w.flags).U16(e.method).U16(e.dosTime).U16(e.dosDate);
        // With a descriptor, the local CRC and sizes are zero and the real values follow the data.
        const std::uint32_t crcField = descriptor ? 0 : w.crc;
        if (zip64)
            local.U32(crcField).U32(kInZip64).U32(kInZip64);
        else if (descriptor)
            local.U32(0).U32(0).U32(0);
        else
            local.U32(w.crc).U32(w.compressedSize).U32(w.uncompressedSize);
        const std::string localExtra = zip64
            ? e.extra + Zip64Extra({ descriptor ? 0 : w.uncompressedSize, descriptor ? 0 : w.compressedSize })
            : e.extra;
        local.U16(static_cast<std::uint32_t>(e.name.size())).U16(static_cast<std::uint32_t>(localExtra.size()));
        local.Raw(e.name).Raw(localExtra);
        // Placed first so that w.local holds the volume and offset where the header really lands.
        w.local = sink.PlaceRecord(local.Get().size());
        sink.Record(local.Get());
        sink.Data(stored);

        if (descriptor) {
            Bytes d;
            if (e.descriptor == ZipWriter::Descriptor::WithSignature)
                d.U32(0x08074b50);
            d.U32(w.crc);
            if (zip64)
                d.U64(w.compressedSize).U64(w.uncompressedSize);
            else
                d.U32(w.compressedSize).U32(w.uncompressedSize);
            sink.Record(d.Get());
        }
        written.push_back(w);
    }

    std::optional<VolumeSink::Position> directoryStart;
    std::uint32_t directorySize = 0;
    // Central records use the same flags, CRC and sizes as the local pass, so any hostile
    // overrides show in both.
    for (const Written& w : written) {
        const ZipWriter::Entry& e = *w.entry;
        Bytes central;
        central.U32(0x02014b50)
            .U16(e.versionMadeBy)
            .U16(zip64 ? 45 : 20)
            .U16(w.flags)
            .U16(e.method)
            .U16(e.dosTime)
            .U16(e.dosDate);
        // ZIP64 moves both sizes and the local offset into the extra block, in that order.
        const std::string centralExtra
            = zip64 ? e.extra + Zip64Extra({ w.uncompressedSize, w.compressedSize, w.local.offset }) : e.extra;
        central.U32(w.crc);
        if (zip64)
            central.U32(kInZip64).U32(kInZip64);
        else
            central.U32(w.compressedSize).U32(w.uncompressedSize);
        central.U16(static_cast<std::uint32_t>(e.name.size()))
            .U16(static_cast<std::uint32_t>(centralExtra.size()))
            .U16(0);
        central.U16(w.local.disk).U16(0).U32(e.externalAttributes).U32(zip64 ? kInZip64 : w.local.offset);
        central.Raw(e.name).Raw(centralExtra);
        const VolumeSink::Position at = sink.PlaceRecord(central.Get().size());
        // Takes the position of the first central record after placing, since placing may have
        // opened a new volume.
        if (!directoryStart)
            directoryStart = at;
        sink.Record(central.Get());
        directorySize += static_cast<std::uint32_t>(central.Get().size());
    }
    // With no entries, the directory is empty and starts where the end records go.
    if (!directoryStart)
        directoryStart = sink.Here();

    const std::uint64_t count = written.size();
    if (zip64) {
        // The ZIP64 end record (56 bytes) and its locator (20) are placed together, so that both
        // land on one volume.
        const VolumeSink::Position at = sink.PlaceRecord(56 + 20);
        Bytes record;
        // The stored record size, 56 - 12 = 44, leaves out the signature and the size field
        // itself.
        record.U32(0x06064b50).U64(56 - 12).U16(45).U16(45).U32(at.disk).U32(directoryStart->disk);
        record.U64(count).U64(count).U64(directorySize).U64(directoryStart->offset);
        Bytes locator;
        locator.U32(0x07064b50).U32(at.disk).U64(at.offset).U32(at.disk + 1u);
        sink.Record(record.Get());
        sink.Record(locator.Get());
    }
    const VolumeSink::Position end = sink.PlaceRecord(22 + comment.size());
    // In ZIP64 the count 0xFFFF marks the classic counts as kept in the ZIP64 end record.
    const std::uint32_t shortCount = zip64 ? 0xFFFF : static_cast<std::uint32_t>(count);
    Bytes record;
    record.U32(0x06054b50).U16(end.disk).U16(directoryStart->disk).U16(shortCount).U16(shortCount);
    record.U32(zip64 ? kInZip64 : directorySize).U32(zip64 ? kInZip64 : directoryStart->offset);
    record.U16(static_cast<std::uint32_t>(comment.size())).Raw(comment);
    sink.Record(record.Get());
    return sink.Take();
}

} // namespace

ZipWriter::Entry ZipWriter::Entry::File(std::string name, std::string data, std::uint16_t method)
{
    Entry e;
    e.name = std::move(name);
    e.data = std::move(data);
    e.method = method;
    return e;
}

ZipWriter::Entry ZipWriter::Entry::Folder(std::string name)
{
    Entry e;
    e.name = std::move(name);
    e.method = 0;
    // 0x10 is the MS-DOS directory attribute. A folder stores no data.
    e.externalAttributes = 0x10;
    return e;
}

void ZipWriter::Add(Entry entry)
{
    m_entries.push_back(std::move(entry));
}

void ZipWriter::SetComment(std::string comment)
{
    m_comment = std::move(comment);
}

void ZipWriter::SetPrefix(std::string prefix)
{
    m_prefix = std::move(prefix);
}

std::vector<std::uint8_t> ZipWriter::Finish() const
{
    std::vector<std::uint8_t> bytes(m_prefix.begin(), m_prefix.end());
    // A volume size of 0 never opens a second volume, so front() is the whole archive. The prefix
    // is added after layout, so no stored offset counts it.
    const std::vector<std::uint8_t> archive = Lay(m_entries, m_comment, 0, m_bZip64).front();
    bytes.insert(bytes.end(), archive.begin(), archive.end());
    return bytes;
}

std::vector<std::vector<std::uint8_t>> ZipWriter::FinishVolumes(std::size_t volumeSize) const
{
    return Lay(m_entries, m_comment, volumeSize, m_bZip64);
}

std::uint16_t ZipWriter::DosDate(int year, int month, int day)
{
    // Years since 1980 go in bits 9 to 15, the month in bits 5 to 8 and the day in bits 0 to 4.
    return static_cast<std::uint16_t>(((year - 1980) << 9) | (month << 5) | day);
}

std::uint16_t ZipWriter::DosTime(int hour, int minute, int second)
{
    // Seconds are stored halved. Hour 13, minute 45, second 31 gives (13 << 11) | (45 << 5) | 15 =
    // 28079.
    return static_cast<std::uint16_t>((hour << 11) | (minute << 5) | (second / 2));
}

void ZipWriter::WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream state stays failed once an open or write fails, so this one check covers both, as
    // well as the flush.
    if (!out.flush())
        throw std::runtime_error("ZipWriter: cannot write " + path);
}
