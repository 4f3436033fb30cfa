// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/view/FileStamp.h"

#include <sys/stat.h>

// Any stat failure yields the default stamp. The modification time is folded into one count:
// seconds times 10^9 plus nanoseconds.
FileStamp FileStamp::Of(const std::filesystem::path& path)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0)
        return {};
    return { static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino),
        static_cast<int64_t>(status.st_size),
        static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec };
}
