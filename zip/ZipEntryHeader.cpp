// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip/ZipEntryHeader.h"

#include "zip/Cp437.h"
#include "zip/extract/ArchivedAttributes.h"

#include <algorithm>
#include <sys/stat.h>

bool CZipEntryHeader::IsFolder() const
{
    // The DOS folder bit and a trailing '/' count whatever system made the entry; the Unix mode
    // below counts only for entries made on Unix.
    if ((m_fields.externalAttributes & archived::kDosFolder) != 0 || m_strFileName.ends_with('/'))
        return true;
    // The upper 16 bits hold a Unix mode only for entries made on Unix: 0x41ED0000 gives mode
    // 040755, a folder.
    const auto unixMode = static_cast<mode_t>(m_fields.externalAttributes >> 16);
    return MadeBySystem() == archived::kMadeByUnix && S_ISDIR(unixMode);
}

std::string CZipEntryHeader::ConvertName(
    const std::vector<std::uint8_t>& storedName, const zipformat::CentralHeader& fields)
{
    const bool asStored
        = (fields.flags & zipformat::kFlagUtf8Name) != 0 || (fields.versionMadeBy >> 8) == archived::kMadeByUnix;
    std::string name = asStored ? std::string(storedName.begin(), storedName.end()) : Cp437ToUtf8(storedName);
    // Done after conversion, so a '\' in any name, including Unix ones, becomes a folder
    // separator.
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}
