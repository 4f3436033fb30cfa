// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/InstallLayout.h"

std::filesystem::path InstalledDataFolder(const std::filesystem::path& executableFolder)
{
    // The build gives the data folder's path as seen from the executables'
    // folder, both as the install rules place them.
    return (executableFolder / SKINVIEW_DATA_FROM_BIN).lexically_normal();
}

std::filesystem::path InstalledHelperFolder(const std::filesystem::path& executableFolder)
{
    return (executableFolder / SKINVIEW_HELPERS_FROM_BIN).lexically_normal();
}
