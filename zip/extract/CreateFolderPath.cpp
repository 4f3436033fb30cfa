// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip/extract/CreateFolderPath.h"

#include <climits>
#include <sys/stat.h>

namespace {

bool IsFolder(const char* path)
{
    struct stat status { };
    return ::stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

// Makes the folder `path` unless a folder is there already. Folders are made
// writable whatever the entry asks: their content is written after them,
// and the entry's own permissions come at Close.
bool MakeFolder(const char* path)
{
    return ::mkdir(path, 0777) == 0 || IsFolder(path);
}

} // namespace

std::string ParentFolder(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool CreateFolderPath(std::string path)
{
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    if (path.empty() || IsFolder(path.c_str()))
        return true;
    // The system would refuse the deepest folders of a longer path only
    // after the ones above them had been made.
    if (path.size() >= PATH_MAX)
        return false;
    // One folder after the other from the top, in place: each prefix is cut
    // off at its separator for the call and the separator put back, so the
    // work and memory stay linear in the path's length however deep it is.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        if (path[slash - 1] == '/')
            continue;
        path[slash] = '\0';
        const bool made = MakeFolder(path.c_str());
        path[slash] = '/';
        if (!made)
            return false;
    }
    return MakeFolder(path.c_str());
}
