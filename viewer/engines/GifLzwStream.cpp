// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/GifLzwStream.h"

namespace {

// LZW codes are at most 12 bits wide, so the table holds 4096 entries. Once it is full, no entries
// are added and the code size stays at 12 until a clear code resets it.
constexpr int kMaxCodes = 4096;

} // namespace

void CGifLzwStream::Start(std::unique_ptr<CInputFile> file, int minimumCodeSize)
{
    m_file = std::move(file);
    m_blockLeft = 0;
    m_dataEnded = false;
    m_bits = 0;
    m_bitCount = 0;
    m_minimumCodeSize = minimumCodeSize;
    m_ended = false;
    m_pending.clear();
    // Codes below the clear code stand for single indices, so each one's suffix is the index
    // itself. The decode loop stops walking prefixes at such a code and takes it as the string's
    // first index.
    for (int code = 0; code < (1 << minimumCodeSize); ++code)
        m_suffix[static_cast<size_t>(code)] = static_cast<uint8_t>(code);
    Reset();
}

void CGifLzwStream::Reset()
{
    m_codeSize = m_minimumCodeSize + 1;
    m_next = (1 << m_minimumCodeSize) + 2;
    m_previous = -1;
}

int CGifLzwStream::NextByte()
{
    if (m_dataEnded)
        return -1;
    if (m_blockLeft == 0) {
        m_blockLeft = m_file->Byte();
        // A size byte of 0 is the terminator and -1 is the end of the file. Either one ends the
        // data for good, so later calls return -1 without reading.
        if (m_blockLeft <= 0) { // the terminating empty sub-block, or the file's end
            m_dataEnded = true;
            return -1;
        }
    }
    --m_blockLeft;
    const int byte = m_file->Byte();
    if (byte < 0)
        m_dataEnded = true;
    return byte;
}

int CGifLzwStream::NextCode()
{
    // Bits are packed least significant first, each new byte above those held. With minimum size 2
    // (code size 3), byte 0xAC gives code 0xAC & 7 = 4 (clear), and the remaining bits give 5
    // (end).
    while (m_bitCount < m_codeSize) {
        const int byte = NextByte();
        if (byte < 0)
            return -1;
        m_bits |= static_cast<uint32_t>(byte) << m_bitCount;
        m_bitCount += 8;
    }
    const int code = static_cast<int>(m_bits & ((1u << m_codeSize) - 1));
    m_bits >>= m_codeSize;
    m_bitCount -= m_codeSize;
    return code;
}

int CGifLzwStream::Read(uint8_t* indices, int count, std::string& error)
{
    const int clear = 1 << m_minimumCodeSize;
    int produced = 0;
    while (produced < count) {
        // A string's indices wait in m_pending last first, so popping from the back yields them in
        // order. A string longer than `count` carries over into the next Read.
        if (!m_pending.empty()) {
            indices[produced++] = m_pending.back();
            m_pending.pop_back();
            continue;
        }
        if (m_ended)
            break;
        int code = NextCode();
        if (code < 0 || code == clear + 1) { // the data, or the stream, ends
            m_ended = true;
            break;
        }
        if (code == clear) {
            Reset();
            continue;
        }
        // After Start or a clear code, the first code must be a plain index. It adds no table
        // entry, since there is no previous string yet.
        if (m_previous < 0) {
            if (code > clear) {
                error = "the GIF data is damaged: its first code is no colour";
                return -1;
            }
            m_pending.push_back(static_cast<uint8_t>(code));
            m_first = static_cast<uint8_t>(code);
            m_previous = code;
            continue;
        }
        // Only m_next itself may be a code not yet in the table. With the table full, m_next stays
        // at 4096 and such a code cannot be built.
        if (code > m_next || (code == m_next && m_next >= kMaxCodes)) {
            error = "the GIF data is damaged: a code refers past its table";
            return -1;
        }
        const int current = code;
        // A code not yet in the table is the previous string and its own first index.
        if (code == m_next) {
            m_pending.push_back(m_first);
            code = m_previous;
        }
        while (code > clear) {
            m_pending.push_back(m_suffix[static_cast<size_t>(code)]);
            code = m_prefix[static_cast<size_t>(code)];
        }
        m_first = static_cast<uint8_t>(code);
        m_pending.push_back(m_first);
        // The new entry is the previous string plus this string's first index. With minimum size
        // 2, entries start at 6 with 3-bit codes; after entry 7 is added, m_next is 8 and codes
        // grow to 4 bits.
        if (m_next < kMaxCodes) {
            m_prefix[static_cast<size_t>(m_next)] = static_cast<uint16_t>(m_previous);
            m_suffix[static_cast<size_t>(m_next)] = m_first;
            ++m_next;
            if (m_next == (1 << m_codeSize) && m_codeSize < 12)
                ++m_codeSize;
        }
        // The code as read becomes the prefix of the next entry, not the previous code substituted
        // above for an unknown one.
        m_previous = current;
    }
    return produced;
}
