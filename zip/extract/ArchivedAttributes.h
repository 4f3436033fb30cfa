// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// What an archive records of a file beside its data, as the archive stores
// it: the DOS date and time of its last change, and the external attributes,
// whose meaning depends on the system the archive was made on.
namespace archived {

// Bits of the DOS attribute byte, the low byte of the external attributes.
constexpr std::uint32_t kDosReadOnly = 0x01;
constexpr std::uint32_t kDosFolder = 0x10;

// The "made by" system (high byte of "version made by") whose archives keep
// a Unix mode in the upper 16 bits of the external attributes.
constexpr std::uint8_t kMadeByUnix = 3;

} // namespace archived

// Gives the file or folder at `path` the modification time `dosDate` and
// `dosTime` stand for, read as local time; the access time becomes now.
// False when they are out of range or the time cannot be set.
bool SetArchivedTime(const std::string& path, std::uint16_t dosDate, std::uint16_t dosTime);

// Gives the file or folder at `path` the permissions that
// `externalAttributes` ask for. Archives made on Unix carry permission bits
// in their upper half; they are used without set-id and sticky bits, and a
// symbolic link, written as a plain file, keeps the default mode. Other
// archives carry DOS attributes, of which only read-only means something
// here: it takes away every write permission. False when that fails.
bool SetArchivedPermissions(const std::string& path, std::uint32_t externalAttributes, std::uint8_t madeBySystem);
