// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/description/SkinFiles.h"

#include "base/AsciiText.h"
#include "base/InstallLayout.h"
#include "skin/description/ChangeSkinCommands.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

namespace {

// An unset variable reads as "", which IsUsable then rejects.
std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The base directory rules count a relative path in their variables as
// invalid: it would depend on the folder skinview happens to start in.
bool IsUsable(const std::string& folder)
{
    return !folder.empty() && folder.front() == '/';
}

// XDG_DATA_HOME wins over HOME's default. Empty when neither is absolute, and InstalledSkinFolders
// then leaves the user folder out.
std::string UserSkinFolder(const XdgDataEnvironment& environment)
{
    if (IsUsable(environment.dataHome))
        return environment.dataHome + "/skinview/skins";
    if (IsUsable(environment.home))
        return environment.home + "/.local/share/skinview/skins";
    return {};
}

std::vector<std::string> SystemSkinFolders(const XdgDataEnvironment& environment)
{
    std::vector<std::string> dataFolders;
    std::string::size_type start = 0;
    // The `<=` visits the text after the last ':' too, and an empty variable once. Empty pieces,
    // as in "/a::/b" or after a trailing ':', fail IsUsable and are dropped.
    while (start <= environment.dataDirs.size()) {
        std::string::size_type end = environment.dataDirs.find(':', start);
        if (end == std::string::npos)
            end = environment.dataDirs.size();
        const std::string folder = environment.dataDirs.substr(start, end - start);
        if (IsUsable(folder))
            dataFolders.push_back(folder);
        start = end + 1;
    }
    // These are the base directory rules' defaults, used when the variable names no absolute
    // folder.
    if (dataFolders.empty())
        dataFolders = { "/usr/local/share", "/usr/share" };

    std::vector<std::string> skinFolders;
    for (const std::string& folder : dataFolders)
        skinFolders.push_back(folder + "/skinview/skins");
    return skinFolders;
}

bool IsSkinPackage(const std::filesystem::path& file)
{
    // The extension is compared in lower case, so "Skin.ZIP" counts as a package.
    const std::string extension = AsciiLowered(file.extension().string());
    return extension == ".zip" || extension == ".skn";
}

// The packages directly in `folder`; none when it cannot be read.
std::vector<std::filesystem::path> PackagesIn(const std::string& folder)
{
    std::vector<std::filesystem::path> packages;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    // increment(error) makes a failure end the listing instead of throwing, keeping what was found
    // so far.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::error_code kindError;
        // is_regular_file follows symbolic links, so a link to a package counts. On failure it
        // gives false and the entry is skipped.
        if (entries->is_regular_file(kindError) && IsSkinPackage(entries->path()))
            packages.push_back(entries->path());
    }
    return packages;
}

} // namespace

XdgDataEnvironment XdgDataEnvironment::FromProcess()
{
    return { Variable("HOME"), Variable("XDG_DATA_HOME"), Variable("XDG_DATA_DIRS") };
}

std::vector<std::string> SkinSearchFolders(
    const std::string& startFolder, const std::string& executableFolder, const XdgDataEnvironment& environment)
{
    // The start folder comes first, so in FindSkinFile and among duplicate names it wins over
    // every other folder.
    std::vector<std::string> folders = { startFolder };
    for (std::string& bundled : BundledSkinFolders(executableFolder))
        folders.push_back(std::move(bundled));
    for (std::string& installed : InstalledSkinFolders(environment))
        folders.push_back(std::move(installed));
    return folders;
}

std::vector<std::string> BundledSkinFolders(const std::string& executableFolder)
{
    return { executableFolder, InstalledDataFolder(executableFolder).string() };
}

std::vector<std::string> InstalledSkinFolders(const XdgDataEnvironment& environment)
{
    std::vector<std::string> folders;
    if (std::string user = UserSkinFolder(environment); !user.empty())
        folders.push_back(std::move(user));
    for (std::string& system : SystemSkinFolders(environment))
        folders.push_back(std::move(system));
    return folders;
}

std::vector<std::string> ListExtraSkinPackages(const std::vector<std::string>& folders)
{
    std::vector<std::filesystem::path> packages;
    std::set<std::string> names;
    for (const std::string& folder : folders) {
        // Within one folder the order is the file system's; sorting it
        // first makes "the first" of two equal names the same each time.
        std::vector<std::filesystem::path> found = PackagesIn(folder);
        std::sort(found.begin(), found.end());
        for (std::filesystem::path& package : found) {
            const std::string name = package.filename().string();
            // Names for which ChangeSkinItemOfPackage gives a non-negative item are left out.
            // insert fails for a name already taken from an earlier folder, so only the first copy
            // is kept.
            if (ChangeSkinItemOfPackage(name) < 0 && names.insert(name).second)
                packages.push_back(std::move(package));
        }
    }
    // The sort is stable, so names equal apart from case keep their folder order. Comparing stems,
    // "A.skn" sorts before "b.zip".
    std::stable_sort(packages.begin(), packages.end(),
        [](const auto& a, const auto& b) { return AsciiLowered(a.stem().string()) < AsciiLowered(b.stem().string()); });
    std::vector<std::string> paths;
    for (const std::filesystem::path& package : packages)
        paths.push_back(package.string());
    return paths;
}

std::string FindSkinFile(const std::vector<std::string>& folders, const std::string& relativePath)
{
    for (const std::string& folder : folders) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / relativePath;
        std::error_code error;
        // The error form makes a folder that cannot be checked count as not holding the file, and
        // the search goes on.
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate.string();
    }
    return {};
}
