// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip/InflateStream.h"

#include "zip/ZipException.h"

// Sets up a zlib stream whose memory comes from the allocation record, opens it for raw deflate
// data, and ends it on destruction unless it was abandoned.
CInflateStream::CInflateStream(CZipAllocationRecord& record, const char* path)
{
    m_stream.zalloc = &CZipAllocationRecord::Allocate;
    m_stream.zfree = &CZipAllocationRecord::Free;
    m_stream.opaque = &record;
    // A negative window size asks zlib for raw deflate with no header or trailer, as ZIP stores
    // its data.
    const int result = inflateInit2(&m_stream, -MAX_WBITS);
    if (result != Z_OK && result != Z_NEED_DICT)
        throw CZipException(CZipException::CauseFromZlib(result), path);
    // Set only after a successful init, so that inflateEnd runs only on a stream that zlib
    // started.
    m_bLive = true;
}

CInflateStream::~CInflateStream()
{
    if (m_bLive)
        inflateEnd(&m_stream);
}

void CInflateStream::SetInput(const std::uint8_t* data, std::size_t n)
{
    // zlib does not write through next_in; its type merely predates const.
    m_stream.next_in = const_cast<Bytef*>(data);
    m_stream.avail_in = static_cast<uInt>(n);
}

int CInflateStream::Inflate(std::uint8_t* out, std::size_t n, std::size_t& produced)
{
    m_stream.next_out = out;
    m_stream.avail_out = static_cast<uInt>(n);
    const int result = inflate(&m_stream, Z_SYNC_FLUSH);
    // The bytes written are n less the output space that zlib left unused.
    produced = n - m_stream.avail_out;
    return result;
}
