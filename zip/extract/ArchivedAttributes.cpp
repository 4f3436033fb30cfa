// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip/extract/ArchivedAttributes.h"

#include "zip/extract/DosTime.h"

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

namespace {

// The nine permission bits, owner, group and others; masking with this drops the file type, set-id
// and sticky bits.
constexpr mode_t kPermissionBits = 0777;
constexpr mode_t kWriteBits = 0222;

// The permission bits stored by a Unix archiver, when there are any.
std::optional<mode_t> UnixPermissions(std::uint32_t externalAttributes, std::uint8_t madeBySystem)
{
    if (madeBySystem != archived::kMadeByUnix)
        return std::nullopt;
    // The Unix mode sits in the upper 16 bits, so attributes 0x81A40000 give mode 0100644: a
    // regular file with rw-r--r--.
    const auto unixMode = static_cast<mode_t>(externalAttributes >> 16);
    // A zero upper half means no mode was stored, and the caller then falls back to the DOS bits.
    if (unixMode == 0)
        return std::nullopt;
    return unixMode;
}

} // namespace

bool SetArchivedTime(const std::string& path, std::uint16_t dosDate, std::uint16_t dosTime)
{
    const std::optional<std::time_t> modified = DosDateTimeToLocal(dosDate, dosTime);
    if (!modified)
        return false;
    timespec times[2] {};
    // UTIME_NOW in tv_nsec sets the access time to the current time, and that entry's tv_sec is
    // ignored.
    times[0].tv_nsec = UTIME_NOW;
    // The modification time gets whole seconds; tv_nsec stays 0 from the zero initialisation.
    times[1].tv_sec = *modified;
    return ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

bool SetArchivedPermissions(const std::string& path, std::uint32_t externalAttributes, std::uint8_t madeBySystem)
{
    if (const std::optional<mode_t> unixMode = UnixPermissions(externalAttributes, madeBySystem)) {
        // A mode whose type bits mark a symbolic link leaves the written file's mode as it is and
        // counts as success.
        if (S_ISLNK(*unixMode))
            return true;
        // Mode 0104755 becomes 0755 here.
        return ::chmod(path.c_str(), *unixMode & kPermissionBits) == 0;
    }
    if ((externalAttributes & archived::kDosReadOnly) == 0)
        return true;
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0)
        return false;
    // Only the write bits are cleared from the current mode, so 0644 becomes 0444 and the rest is
    // kept.
    return ::chmod(path.c_str(), status.st_mode & kPermissionBits & ~kWriteBits) == 0;
}
