/*
 * Builds the ordered list of folders where skin files are looked for, and finds the first of them
 * that holds a given file. The list starts with the start folder, the executable's folder and its
 * installed data folder. Then comes the user's data folder, taken from XDG_DATA_HOME or else from
 * HOME. Last come the system data folders from XDG_DATA_DIRS, or the two standard ones when none
 * is usable. FindSkinFile returns the first hit, so earlier folders win.
 */
#include "app/SkinFiles.h"

#include "base/InstallLayout.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

std::string Variable(const char* name)
{
    // getenv gives null for an unset variable, so an unset variable and an empty one both come
    // back as "" and are treated alike.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The base directory rules count a relative path in their variables as
// invalid: it would depend on the folder skinview happens to start in.
bool IsUsable(const std::string& folder)
{
    return !folder.empty() && folder.front() == '/';
}

std::string UserSkinFolder(const XdgDataEnvironment& environment)
{
    // XDG_DATA_HOME wins over HOME. When neither is absolute, there is no user folder.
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
    // Using <= reads the part after the last colon too. Empty parts from "a::b" or an empty
    // variable are then dropped by IsUsable, so "/opt/share:rel:/usr/share" gives two folders.
    while (start <= environment.dataDirs.size()) {
        std::string::size_type end = environment.dataDirs.find(':', start);
        if (end == std::string::npos)
            end = environment.dataDirs.size();
        const std::string folder = environment.dataDirs.substr(start, end - start);
        if (IsUsable(folder))
            dataFolders.push_back(folder);
        // After the last part, start goes past the size and ends the loop.
        start = end + 1;
    }
    // The standard fallback applies only when no listed folder is absolute.
    if (dataFolders.empty())
        dataFolders = { "/usr/local/share", "/usr/share" };

    std::vector<std::string> skinFolders;
    for (const std::string& folder : dataFolders)
        skinFolders.push_back(folder + "/skinview/skins");
    return skinFolders;
}

} // namespace

XdgDataEnvironment XdgDataEnvironment::FromProcess()
{
    return { Variable("HOME"), Variable("XDG_DATA_HOME"), Variable("XDG_DATA_DIRS") };
}

std::vector<std::string> SkinSearchFolders(
    const std::string& startFolder, const std::string& executableFolder, const XdgDataEnvironment& environment)
{
    // The first three folders are added without any check, so they may be empty or missing.
    std::vector<std::string> folders = { startFolder, executableFolder, InstalledDataFolder(executableFolder).string() };
    if (std::string user = UserSkinFolder(environment); !user.empty())
        folders.push_back(std::move(user));
    for (std::string& system : SystemSkinFolders(environment))
        folders.push_back(std::move(system));
    return folders;
}

std::string FindSkinFile(const std::vector<std::string>& folders, const std::string& relativePath)
{
    for (const std::string& folder : folders) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / relativePath;
        std::error_code error;
        // The error_code form makes a missing or unreadable candidate count as not found, with no
        // exception. A folder of that name never matches.
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate.string();
    }
    return {};
}
