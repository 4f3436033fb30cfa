// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// The folder of skinview's own data (the bundled skin packages and the
// ImageMagick policy) in an installed tree, found from the folder of the
// executable: an installed tree works under any prefix, moved or per user,
// without a path compiled in.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& executableFolder);
// Likewise the folder of the programs that skinview starts itself.
std::filesystem::path InstalledHelperFolder(const std::filesystem::path& executableFolder);
