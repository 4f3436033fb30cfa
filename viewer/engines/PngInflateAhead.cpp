// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/PngInflateAhead.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <zlib.h>

namespace {

constexpr uint8_t kSignature[8] = { 137, 'P', 'N', 'G', 13, 10, 26, 10 };
constexpr size_t kStoredBlockBytes = 65535; // the most one stored block holds
constexpr size_t kHandOverBytes = 1 << 16; // gathered before the reader gets them
constexpr size_t kReadAheadBytes = 4 << 20; // how far the inflating may run ahead
constexpr size_t kFilePieceBytes = 1 << 16; // read from the file at a time

uint32_t BigEndian32(const uint8_t* bytes)
{
    return uint32_t { bytes[0] } << 24 | uint32_t { bytes[1] } << 16 | uint32_t { bytes[2] } << 8 | bytes[3];
}

void AppendBigEndian32(std::vector<uint8_t>& out, uint32_t value)
{
    for (const int shift : { 24, 16, 8, 0 })
        out.push_back(static_cast<uint8_t>(value >> shift));
}

uint32_t Crc(uint32_t crc, const uint8_t* bytes, size_t size)
{
    return static_cast<uint32_t>(crc32_z(crc, bytes, size));
}

// The file's chunks as the reader gets them, from the signature to IEND.
class CRewriter {
public:
    CRewriter(CInputFile& file, std::function<bool(std::vector<uint8_t>)> hand)
        : m_file(file)
        , m_hand(std::move(hand))
    {
    }
    CRewriter(const CRewriter&) = delete;
    CRewriter& operator=(const CRewriter&) = delete;
    ~CRewriter()
    {
        if (m_inflating)
            inflateEnd(&m_zlib);
    }

    // What is damaged in the file; empty where it ends (or the reader left).
    std::string Run()
    {
        uint8_t signature[sizeof kSignature];
        // libpng refuses any other signature before it reads on.
        if (!ReadExactly(signature, sizeof signature) || !Put(signature, sizeof signature)
            || std::memcmp(signature, kSignature, sizeof signature) != 0)
            return Done({});
        for (;;) {
            uint8_t header[8];
            if (!ReadExactly(header, sizeof header))
                return Done({});
            const uint32_t length = BigEndian32(header);
            const std::string type(reinterpret_cast<const char*>(header + 4), 4);
            if (length > PNG_UINT_31_MAX)
                return Done("PNG unsigned integer out of range");
            if (type == "IDAT" && !m_idatEnded) {
                std::string damage;
                if (!Inflate(header, length, damage))
                    return Done(damage);
                continue;
            }
            // The IDATs end here, before or at the end of the stream: what
            // is inflated goes on, and libpng judges the rest as usual.
            if (m_inflating && !m_streamEnded && !Stored(false))
                return Done({});
            m_idatEnded = m_idatEnded || m_inflating;
            std::string damage;
            if (!PassOn(header, length, damage) || type == "IEND")
                return Done(damage);
        }
    }

private:
    // Hands what is gathered on, and says why the stream ends.
    std::string Done(std::string damage)
    {
        Flush();
        return damage;
    }

    // Exactly `size` bytes, or as many as the file still has, and false.
    bool ReadExactly(uint8_t* bytes, size_t size)
    {
        m_lastRead = static_cast<size_t>(std::clamp<int64_t>(m_file.Size() - m_file.Position(), 0, int64_t(size)));
        return m_file.Read(bytes, m_lastRead) && m_lastRead == size;
    }

    bool Put(const uint8_t* bytes, size_t size)
    {
        m_gathered.insert(m_gathered.end(), bytes, bytes + size);
        return m_gathered.size() < kHandOverBytes || Flush();
    }

    bool Flush()
    {
        if (m_gathered.empty())
            return true;
        std::vector<uint8_t> bytes;
        bytes.swap(m_gathered);
        return m_hand(std::move(bytes));
    }

    // A chunk other than the pixels' IDATs, as it is. A critical one's CRC
    // is checked: the reader's libpng does not.
    bool PassOn(const uint8_t* header, uint32_t length, std::string& damage)
    {
        if (!Put(header, 8))
            return false;
        uint32_t crc = Crc(0, header + 4, 4);
        uint8_t piece[kFilePieceBytes];
        for (uint32_t left = length + 4; left > 0;) {
            const size_t wanted = std::min<size_t>(left, sizeof piece);
            const bool whole = ReadExactly(piece, wanted);
            if (!Put(piece, m_lastRead) || !whole)
                return false;
            const size_t data = left > 4 ? std::min<size_t>(wanted, left - 4) : 0;
            crc = Crc(crc, piece, data);
            if (wanted > data)
                std::memcpy(m_storedCrc + 4 - (left - data), piece + data, wanted - data);
            left -= static_cast<uint32_t>(wanted);
        }
        const bool critical = (header[4] & 0x20) == 0;
        if (critical && crc != BigEndian32(m_storedCrc)) {
            damage = std::string(reinterpret_cast<const char*>(header + 4), 4) + ": CRC error";
            return false;
        }
        return true;
    }

    // One IDAT: its data inflated into stored blocks, its CRC checked.
    bool Inflate(const uint8_t* header, uint32_t length, std::string& damage)
    {
        if (!m_inflating) {
            if (inflateInit(&m_zlib) != Z_OK) {
                damage = "not enough memory to inflate the pixels";
                return false;
            }
            m_inflating = true;
            // Nothing shown depends on the stream's closing checksum.
            inflateValidate(&m_zlib, 0);
            m_block.resize(kStoredBlockBytes);
            // The stored stream's start, in an IDAT of its own and at once:
            // libpng reads the header up to the first IDAT, whatever its
            // data turns out to be, and the header is awaited.
            // (Deflate with a 32 KiB window, then the unchecked CRC.)
            const uint8_t start[] = { 0, 0, 0, 2, 'I', 'D', 'A', 'T', 0x78, 0x01, 0, 0, 0, 0 };
            if (!Put(start, sizeof start) || !Flush())
                return false;
        }
        uint32_t crc = Crc(0, header + 4, 4);
        uint8_t piece[kFilePieceBytes];
        for (uint32_t left = length; left > 0;) {
            const size_t wanted = std::min<size_t>(left, sizeof piece);
            const bool whole = ReadExactly(piece, wanted);
            crc = Crc(crc, piece, m_lastRead);
            if (!InflatePiece(piece, m_lastRead, damage) || !whole)
                return Broken();
            left -= static_cast<uint32_t>(wanted);
        }
        uint8_t storedCrc[4];
        if (!ReadExactly(storedCrc, sizeof storedCrc))
            return Broken();
        if (crc != BigEndian32(storedCrc)) {
            damage = "IDAT: CRC error";
            return Broken();
        }
        return true;
    }

    // The rows inflated before the file ends or its damage still reach
    // the reader; false.
    bool Broken()
    {
        Stored(false);
        return false;
    }

    bool InflatePiece(uint8_t* data, size_t size, std::string& damage)
    {
        m_zlib.next_in = data;
        m_zlib.avail_in = static_cast<uInt>(size);
        // Data after the stream's end is passed over, as libpng does.
        while (m_zlib.avail_in > 0 && !m_streamEnded) {
            m_zlib.next_out = m_block.data() + m_blockFilled;
            m_zlib.avail_out = static_cast<uInt>(kStoredBlockBytes - m_blockFilled);
            const int result = inflate(&m_zlib, Z_NO_FLUSH);
            m_blockFilled = kStoredBlockBytes - m_zlib.avail_out;
            if (result == Z_STREAM_END) {
                m_streamEnded = true;
                return Stored(true);
            }
            if (result != Z_OK && result != Z_BUF_ERROR) {
                damage = std::string("IDAT: ") + (m_zlib.msg ? m_zlib.msg : "the compressed pixels are damaged");
                return false;
            }
            if (m_blockFilled == kStoredBlockBytes && !Stored(false))
                return false;
        }
        return true;
    }

    // What is inflated and not handed on yet, as an IDAT of one stored
    // block; the last block closes the stream.
    bool Stored(bool last)
    {
        if (m_blockFilled == 0 && !last)
            return true;
        std::vector<uint8_t> chunk;
        AppendBigEndian32(chunk, static_cast<uint32_t>(5 + m_blockFilled + (last ? 4 : 0)));
        chunk.insert(chunk.end(), { 'I', 'D', 'A', 'T' });
        const auto size = static_cast<uint16_t>(m_blockFilled);
        chunk.insert(chunk.end(),
            { static_cast<uint8_t>(last ? 1 : 0), static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8),
                static_cast<uint8_t>(~size), static_cast<uint8_t>(~size >> 8) });
        chunk.insert(chunk.end(), m_block.begin(), m_block.begin() + static_cast<ptrdiff_t>(m_blockFilled));
        if (last)
            AppendBigEndian32(chunk, 0);
        AppendBigEndian32(chunk, 0); // unchecked, as the stream's checksum
        m_blockFilled = 0;
        return Put(chunk.data(), chunk.size());
    }

    CInputFile& m_file;
    std::function<bool(std::vector<uint8_t>)> m_hand;
    std::vector<uint8_t> m_gathered;
    size_t m_lastRead = 0;
    uint8_t m_storedCrc[4] = {};
    z_stream m_zlib {};
    bool m_inflating = false;
    bool m_streamEnded = false;
    bool m_idatEnded = false;
    std::vector<uint8_t> m_block;
    size_t m_blockFilled = 0;
};

} // namespace

CPngInflateAhead::CPngInflateAhead(std::unique_ptr<CInputFile> file)
    : m_file(std::move(file))
    , m_thread([this] { Produce(); })
{
}

CPngInflateAhead::~CPngInflateAhead()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void CPngInflateAhead::PrepareReader(png_structp png)
{
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_DEFAULT);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
}

void CPngInflateAhead::Produce()
{
    std::string damage;
    try {
        CRewriter rewriter(*m_file, [this](std::vector<uint8_t> bytes) { return Hand(std::move(bytes)); });
        damage = rewriter.Run();
    } catch (const std::bad_alloc&) {
        damage = "not enough memory to inflate the pixels";
    }
    {
        const std::lock_guard lock(m_mutex);
        m_finished = true;
        m_damage = std::move(damage);
    }
    m_changed.notify_all();
}

bool CPngInflateAhead::Hand(std::vector<uint8_t> bytes)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stopped || m_readyBytes < kReadAheadBytes; });
    if (m_stopped)
        return false;
    m_readyBytes += bytes.size();
    m_ready.push_back(std::move(bytes));
    lock.unlock();
    m_changed.notify_all();
    return true;
}

bool CPngInflateAhead::Read(uint8_t* data, size_t size, std::string& damage)
{
    std::unique_lock lock(m_mutex);
    while (size > 0) {
        m_changed.wait(lock, [this] { return !m_ready.empty() || m_finished; });
        if (m_ready.empty()) {
            damage = m_damage;
            return false;
        }
        const std::vector<uint8_t>& front = m_ready.front();
        const size_t taken = std::min(size, front.size() - m_readOffset);
        std::memcpy(data, front.data() + m_readOffset, taken);
        data += taken;
        size -= taken;
        m_readOffset += taken;
        if (m_readOffset == front.size()) {
            m_readyBytes -= front.size();
            m_ready.pop_front();
            m_readOffset = 0;
            m_changed.notify_all();
        }
    }
    return true;
}
