// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip/ZipException.h"

#include <zlib.h>

namespace {

// Builds what() from the path, the reason and the number, preferring the detail over the cause's
// name as Reason() does: path "a.zip", cause 11 and no detail give "a.zip: CRC mismatch (cause
// 11)".
std::string Describe(CZipException::Cause cause, const std::string& path, const std::string& detail)
{
    return path + ": " + (detail.empty() ? CZipException::CauseName(cause) : detail) + " (cause "
        + std::to_string(static_cast<int>(cause)) + ")";
}

// The names APPNOTE gives the methods that archivers really write.
const char* MethodName(std::uint16_t method)
{
    // Null for any other code, so UnsupportedMethod then adds no name.
    switch (method) {
    case 1:
        return "shrunk";
    case 6:
        return "imploded";
    case 9:
        return "deflate64";
    case 12:
        return "bzip2";
    case 14:
        return "LZMA";
    case 93:
        return "Zstandard";
    case 95:
        return "xz";
    case 98:
        return "PPMd";
    case 99:
        return "AES encrypted";
    default:
        return nullptr;
    }
}

} // namespace

// The base is built before the members, so Describe reads path and detail before they are moved
// into m_strPath and m_strDetail.
CZipException::CZipException(Cause cause, std::string path, std::string detail)
    : std::runtime_error(Describe(cause, path, detail))
    , m_nCause(cause)
    , m_strPath(std::move(path))
    , m_strDetail(std::move(detail))
{
}

CZipException CZipException::UnsupportedMethod(std::string path, const std::string& entryName, std::uint16_t method)
{
    // Entry "docs/a.txt" with method 12 gives "\"docs/a.txt\" uses unsupported compression method
    // 12 (bzip2)"; method 7, which MethodName does not name, ends after the number.
    std::string detail = "\"" + entryName + "\" uses unsupported compression method " + std::to_string(method);
    if (const char* name = MethodName(method))
        detail += std::string(" (") + name + ")";
    return CZipException(causeUnsupportedMethod, std::move(path), std::move(detail));
}

CZipException::Cause CZipException::CauseFromZlib(int zlibResult)
{
    // Z_OK is not listed, so it maps to causeOther, like any code zlib does not define.
    switch (zlibResult) {
    case Z_STREAM_END:
        return causeZlibStreamEnd;
    case Z_NEED_DICT:
        return causeZlibNeedDict;
    case Z_ERRNO:
        return causeZlibErrno;
    case Z_STREAM_ERROR:
        return causeZlibStreamError;
    case Z_DATA_ERROR:
        return causeZlibDataError;
    case Z_MEM_ERROR:
        return causeZlibMemError;
    case Z_BUF_ERROR:
        return causeZlibBufError;
    case Z_VERSION_ERROR:
        return causeZlibVersionError;
    default:
        return causeOther;
    }
}

const char* CZipException::CauseName(Cause cause)
{
    // Each enumerator has its own case, so the text after the switch is reached only by a value
    // cast from an int outside the enum, such as 0.
    switch (cause) {
    case causeOther:
        return "internal error";
    case causeZlibStreamEnd:
        return "unexpected end of compressed stream";
    case causeZlibNeedDict:
        return "compressed stream needs a dictionary";
    case causeZlibErrno:
        return "zlib file error";
    case causeZlibStreamError:
        return "inconsistent compressed stream";
    case causeZlibDataError:
        return "corrupt compressed data";
    case causeZlibMemError:
        return "out of memory while decompressing";
    case causeZlibBufError:
        return "compressed data ended early";
    case causeZlibVersionError:
        return "zlib version mismatch";
    case causeDamagedArchive:
        return "damaged archive";
    case causeCrcMismatch:
        return "CRC mismatch";
    case causeNoDiskHandler:
        return "multi-volume archive on removable media";
    case causeDiskRefused:
        return "disk change refused";
    case causeFixedDrive:
        return "volumes on a fixed drive";
    case causeVolumeLimit:
        return "too many volumes";
    case causeNameLength:
        return "name too long";
    case causeWrongPassword:
        return "wrong password";
    case causeNoEndRecord:
        return "no end of central directory record";
    case causeExtractLimit:
        return "entries larger than the extraction limit";
    case causeUnsupportedMethod:
        return "unsupported compression method";
    }
    return "unknown cause";
}
