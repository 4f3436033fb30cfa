// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zip/ZipEntryHeader.h"

#include <string>

// An extracted file or folder at `path` takes on what `entry` records of it:
// its modification time, and its permissions. Each is false when it cannot
// be set.
bool SetEntryTime(const std::string& path, const CZipEntryHeader& entry);
bool SetEntryAttributes(const std::string& path, const CZipEntryHeader& entry);
