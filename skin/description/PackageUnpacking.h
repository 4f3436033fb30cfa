// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class CZipReader;

// The steps of unpacking a skin package, shared by the skinned dialog and
// the skin checker so that both read a package alike. Each step tells how
// it failed, in the reader's words; each caller says so in its own.
struct UnpackFailure {
    enum class Cause { None, Archive, File, Memory };
    Cause cause = Cause::None;
    // The reader's reason (a CZipException's) or the file system's; empty
    // when the archive's directory claims more than memory holds.
    std::string reason;
    // No end of central directory: not a ZIP archive, or the first disk of
    // a set without its last.
    bool noEndRecord = false;

    explicit operator bool() const { return cause != Cause::None; }
};

namespace PackageUnpacking {

// Opens `archive` and reads its directory; what `zip` had open is closed
// first.
UnpackFailure Open(CZipReader& zip, const std::string& archive);
// Extracts the open archive's entries below `folder` in the archive's
// order, up to the first that fails.
UnpackFailure ExtractAll(CZipReader& zip, const std::string& folder);
// Closes the archive. A failure to close a file that was only read cannot
// lose anything, so it is not reported.
void Close(CZipReader& zip);

} // namespace PackageUnpacking
