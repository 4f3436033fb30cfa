// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip/EntryAttributes.h"

#include "zip/extract/ArchivedAttributes.h"

// Passes the entry's stored DOS date and time, or its external attributes together with the system
// that made it, on to the archived-attribute setters.
bool SetEntryTime(const std::string& path, const CZipEntryHeader& entry)
{
    return SetArchivedTime(path, entry.m_fields.modDate, entry.m_fields.modTime);
}

bool SetEntryAttributes(const std::string& path, const CZipEntryHeader& entry)
{
    return SetArchivedPermissions(path, entry.m_fields.externalAttributes, entry.MadeBySystem());
}
