// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/description/PackageUnpacking.h"

#include "zip/FileException.h"
#include "zip/ZipException.h"
#include "zip/ZipReader.h"

#include <cstdint>
#include <new>

namespace {

constexpr std::uint32_t kChunkSize = 65535;

// Runs `step`, one of the reader's, and tells what it raised.
template<class Step>
UnpackFailure Attempt(Step step)
{
    try {
        step();
    } catch (const CZipException& e) {
        return { UnpackFailure::Cause::Archive, e.Reason(), e.m_nCause == CZipException::causeNoEndRecord };
    } catch (const CFileException& e) {
        return { UnpackFailure::Cause::File, e.what() };
    } catch (const std::bad_alloc&) {
        // A directory that claims more than memory holds is a broken
        // package like any other.
        return { UnpackFailure::Cause::Memory, {} };
    }
    return {};
}

} // namespace

namespace PackageUnpacking {

UnpackFailure Open(CZipReader& zip, const std::string& archive)
{
    Close(zip);
    return Attempt([&] { zip.Open(archive, 0, 0); });
}

UnpackFailure ExtractAll(CZipReader& zip, const std::string& folder)
{
    return Attempt([&] {
        for (int i = 0; i < zip.GetEntryCount(); ++i)
            zip.ExtractEntry(static_cast<std::uint32_t>(i), folder, true, kChunkSize);
    });
}

void Close(CZipReader& zip)
{
    try {
        zip.Close(true);
    } catch (const CFileException&) {
    } catch (const CZipException&) {
    }
}

} // namespace PackageUnpacking
