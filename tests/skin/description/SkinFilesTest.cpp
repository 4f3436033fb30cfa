// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/description/SkinFiles.h"
#include "base/InstallLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(InstallLayout, TheDataFolderIsFoundBesideTheExecutablesFolder)
{
    // The data folder is share/skinview and the helper folder libexec/skinview, both taken from
    // the parent of the executables' folder.
    EXPECT_EQ(InstalledDataFolder("/opt/sv/bin"), std::filesystem::path("/opt/sv/share/skinview"));
    EXPECT_EQ(InstalledDataFolder("/home/u/.local/bin"), std::filesystem::path("/home/u/.local/share/skinview"));
    EXPECT_EQ(InstalledHelperFolder("/opt/sv/bin"), std::filesystem::path("/opt/sv/libexec/skinview"));
}

struct SearchCase {
    const char* name;
    // By the cases below, the three strings act as the home folder, the user data folder and a
    // colon-separated list of system data folders.
    XdgDataEnvironment environment;
    std::vector<std::string> userAndSystemFolders;
};

// Each case lists only the expected user and system folders: an empty user data folder falls back
// to .local/share under home, an empty or wholly relative list falls back to /usr/local/share and
// /usr/share, and relative or empty entries are skipped.
const SearchCase kSearchCases[] = {
    { "UserDataHomeThenEachDataDir", { "/home/u", "/data/u", "/a:/b" },
        { "/data/u/skinview/skins", "/a/skinview/skins", "/b/skinview/skins" } },
    { "NoDataHomeFallsBackToHome", { "/home/u", "", "/a" },
        { "/home/u/.local/share/skinview/skins", "/a/skinview/skins" } },
    { "NoDataDirsFallsBackToTheSystemDefaults", { "/home/u", "", "" },
        { "/home/u/.local/share/skinview/skins", "/usr/local/share/skinview/skins", "/usr/share/skinview/skins" } },
    { "RelativeAndEmptyEntriesAreIgnored", { "/home/u", "rel/data", "::rel:/a:" },
        { "/home/u/.local/share/skinview/skins", "/a/skinview/skins" } },
    { "OnlyRelativeDataDirsFallBackToTheDefaults", { "/home/u", "", "x:y" },
        { "/home/u/.local/share/skinview/skins", "/usr/local/share/skinview/skins", "/usr/share/skinview/skins" } },
    { "NoHomeAtAllLeavesOnlyTheSystem", { "", "", "/a" }, { "/a/skinview/skins" } },
};

class SkinSearch : public ::testing::TestWithParam<SearchCase> { };

TEST_P(SkinSearch, TodaysFoldersComeFirstThenTheUsersThenTheSystems)
{
    const SearchCase& c = GetParam();
    // In every case the start folder, the executables' folder and the installed data folder
    // derived from it come ahead of the environment's folders.
    std::vector<std::string> expected = { "/start", "/opt/sv/bin", "/opt/sv/share/skinview" };
    expected.insert(expected.end(), c.userAndSystemFolders.begin(), c.userAndSystemFolders.end());
    EXPECT_EQ(SkinSearchFolders("/start", "/opt/sv/bin", c.environment), expected);
}

INSTANTIATE_TEST_SUITE_P(Environments, SkinSearch, ::testing::ValuesIn(kSearchCases),
    [](const ::testing::TestParamInfo<SearchCase>& row) { return std::string(row.param.name); });

TEST(FindSkinFile, TheFirstFolderHoldingTheFileWinsAndFoldersAreNotFiles)
{
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "find_skin_file";
    std::filesystem::remove_all(root);
    // b/Blue.zip is made as a folder, so the search has to pass over it and find c/Blue.zip.
    for (const char* folder : { "a", "b/Blue.zip", "c" })
        std::filesystem::create_directories(root / folder);
    std::ofstream(root / "c/Blue.zip") << "package";
    std::ofstream(root / "b/Red.zip") << "package";
    std::ofstream(root / "c/Red.zip") << "package";
    const std::vector<std::string> folders = { (root / "a").string(), (root / "b").string(), (root / "c").string() };

    EXPECT_EQ(FindSkinFile(folders, "Blue.zip"), (root / "c/Blue.zip").string());
    // Red.zip lies in both b and c; the earlier folder in the list wins.
    EXPECT_EQ(FindSkinFile(folders, "Red.zip"), (root / "b/Red.zip").string());
    // A name found nowhere gives an empty string.
    EXPECT_EQ(FindSkinFile(folders, "Gray.zip"), "");
    std::filesystem::remove_all(root);
}

TEST(ListExtraSkinPackages, PackagesOfAllFoldersOnceEachSortedWithoutCaseBundledOnesLeftOut)
{
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "extra_skin_packages";
    std::filesystem::remove_all(root);
    for (const char* folder : { "user", "system/Folder.zip" })
        std::filesystem::create_directories(root / folder);
    // Only .zip and .skn names qualify, in any case of the extension; notes.txt, the extensionless
    // zip and the folder Folder.zip never appear, and neither do Red.zip, purple.SKN and
    // Deluxe.zip.
    const char* files[] = { "user/zeta.zip", "user/Beta.skn", "user/Red.zip", "user/notes.txt", "user/zip",
        "system/zeta.zip", "system/Alpha.ZIP", "system/purple.SKN", "system/Deluxe.zip", "system/beta.zip" };
    for (const char* file : files)
        std::ofstream(root / file) << "package";
    const std::string user = (root / "user").string();
    const std::string system = (root / "system").string();

    // The missing folder is skipped, zeta.zip is listed once, from the first folder holding it,
    // and names sort ignoring case.
    EXPECT_EQ(ListExtraSkinPackages({ user, (root / "missing").string(), system }),
        (std::vector<std::string> {
            system + "/Alpha.ZIP", user + "/Beta.skn", system + "/beta.zip", user + "/zeta.zip" }));
    // With the folders swapped, zeta.zip now comes from system and beta.zip moves ahead of
    // Beta.skn, so those two keep the order of their folders.
    EXPECT_EQ(ListExtraSkinPackages({ system, user }),
        (std::vector<std::string> {
            system + "/Alpha.ZIP", system + "/beta.zip", user + "/Beta.skn", system + "/zeta.zip" }))
        << "the first folder wins a name";
    EXPECT_TRUE(ListExtraSkinPackages({}).empty());
    std::filesystem::remove_all(root);
}

} // namespace
