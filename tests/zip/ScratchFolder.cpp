// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/zip/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

// mkdtemp replaces the six X's in place and creates the folder. Throwing on failure means no
// object ever exists without a folder.
ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "skinview-zip-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder");
    m_strPath = pattern;
}

// Failures are collected in `error` and dropped rather than thrown, which the destructor relies
// on. Owner permissions are added to real folders first, so remove_all can delete what lies inside
// them. Symbolic links to folders are not touched.
void RemoveTree(const std::string& path)
{
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(path, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_directory(error) && !it->is_symlink(error))
            std::filesystem::permissions(
                it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    }
    std::filesystem::remove_all(path, error);
}

ScratchFolder::~ScratchFolder()
{
    RemoveTree(m_strPath);
}
