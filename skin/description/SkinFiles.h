// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The variables of the XDG base directory rules that say where a user's
// and the system's data lie; unset ones are empty.
struct XdgDataEnvironment {
    std::string home;
    std::string dataHome; // XDG_DATA_HOME
    std::string dataDirs; // XDG_DATA_DIRS, folders separated by ':'

    static XdgDataEnvironment FromProcess();
};

// Where skinview looks for skin packages, in this order: the folder it was
// started in, the folder of its executable, the data folder of its
// installed tree, then skinview/skins in the user's data folder and in each
// of the system's data folders, where a user installs a skin by copying it.
std::vector<std::string> SkinSearchFolders(const std::string& startFolder, const std::string& executableFolder,
    const XdgDataEnvironment& environment = XdgDataEnvironment::FromProcess());

// The folders that hold the packages skinview comes with: the folder of its
// executable (a build tree) and the data folder of its installed tree.
std::vector<std::string> BundledSkinFolders(const std::string& executableFolder);

// The folders where users and the system install skins of their own:
// skinview/skins in the user's data folder, then in each of the system's.
std::vector<std::string> InstalledSkinFolders(const XdgDataEnvironment& environment);

// The paths of the skin packages (*.zip and *.skn) in `folders` other than
// the bundled ones, sorted by name without regard to case. A name that
// several folders hold counts once, from the first of them.
std::vector<std::string> ListExtraSkinPackages(const std::vector<std::string>& folders);

// Where the skinned dialog finds the packages of its Change Skin menu:
// those of the eight items in `packages`, the first folder that holds one
// winning, and the extra items' in `installed` (see ListExtraSkinPackages).
struct SkinPackageFolders {
    std::vector<std::string> packages;
    std::vector<std::string> installed;
};

// The first of `folders` that holds `relativePath`, joined to it; empty when
// none does.
std::string FindSkinFile(const std::vector<std::string>& folders, const std::string& relativePath);
