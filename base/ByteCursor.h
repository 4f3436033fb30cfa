// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

// Reads fields from a byte span, refusing to step past its end: a read
// that would throws std::out_of_range. Records of files (a ZIP archive's,
// a JPEG's segments) are decoded field by field through it, so no byte of
// a file is ever reinterpreted as a struct or read by an offset that was
// not checked. Little-endian unless the name says otherwise.
class CByteCursor {
public:
    explicit CByteCursor(std::span<const std::uint8_t> bytes)
        : m_bytes(bytes)
    {
    }

    std::size_t Remaining() const { return m_bytes.size() - m_nPosition; }

    std::uint8_t U8() { return Take(1)[0]; }

    std::uint16_t U16()
    {
        const std::span<const std::uint8_t> b = Take(2);
        return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    }

    std::uint32_t U32()
    {
        const std::span<const std::uint8_t> b = Take(4);
        return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8)
            | (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    }

    std::uint64_t U64()
    {
        const std::uint64_t low = U32();
        return low | (static_cast<std::uint64_t>(U32()) << 32);
    }

    std::uint16_t BigU16()
    {
        const std::span<const std::uint8_t> b = Take(2);
        return static_cast<std::uint16_t>((b[0] << 8) | b[1]);
    }

    std::uint32_t BigU32()
    {
        const std::uint32_t high = BigU16();
        return high << 16 | BigU16();
    }

    std::span<const std::uint8_t> Take(std::size_t n)
    {
        if (n > Remaining())
            throw std::out_of_range("CByteCursor: read past the end of a record");
        const std::span<const std::uint8_t> taken = m_bytes.subspan(m_nPosition, n);
        m_nPosition += n;
        return taken;
    }

    // What is left after the fields read so far.
    std::span<const std::uint8_t> Rest() { return Take(Remaining()); }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_nPosition = 0;
};
