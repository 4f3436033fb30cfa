// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/description/WorkFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Creates any missing parent folders first, so nested files can be written in one call.
void Write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(WorkFolders, CreatesFreshPrivateFoldersUnderTheTemporaryFolder)
{
    CWorkFolders folders;
    const std::string first = folders.Create();
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(fs::is_directory(first));
    // The folder is made directly under the system temporary folder, not in a subfolder.
    EXPECT_EQ(fs::path(first).parent_path(), fs::temp_directory_path());
    struct stat info { };
    ASSERT_EQ(stat(first.c_str(), &info), 0);
    // Only the permission bits are compared: the owner may read, write and enter, and nobody else
    // may do anything.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(fs::is_empty(first));

    // A new folder replaces the last one, which goes.
    const std::string second = folders.Create();
    EXPECT_NE(second, first);
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(fs::is_directory(second));
}

TEST(WorkFolders, RemovesEverythingInItsOwnFolder)
{
    CWorkFolders folders;
    const fs::path folder = folders.Create();
    Write(folder / "Skin.ini", "[Screen]\n");
    Write(folder / "Buttons/Big/Play.bmp", "x");
    Write(folder / "locked/readonly.bmp", "x");
    fs::permissions(folder / "locked/readonly.bmp", fs::perms::owner_read, fs::perm_options::replace);
    // With write permission taken from locked, its file cannot be unlinked as the folder stands,
    // yet Remove must still delete everything.
    fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);

    folders.Remove(folder.string());
    EXPECT_FALSE(fs::exists(folder));
}

TEST(WorkFolders, LeavesEveryOtherFolderAlone)
{
    const fs::path mine = fs::path(testing::TempDir()) / "Test";
    Write(mine / "photo.jpg", "precious");
    CWorkFolders folders;
    // A folder this object did not create, a relative name and an empty path must all be left
    // untouched.
    folders.Remove(mine.string());
    folders.Remove("Test");
    folders.Remove("");
    const std::string created = folders.Create();
    // Having a folder of its own does not widen what Remove will delete, and its own folder stays
    // as well.
    folders.Remove(mine.string());
    EXPECT_TRUE(fs::exists(mine / "photo.jpg"));
    EXPECT_TRUE(fs::exists(created));
    fs::remove_all(mine);
}

TEST(WorkFolders, NeverFollowsALinkOutOfTheFolder)
{
    const fs::path outside = fs::path(testing::TempDir()) / "outside-work-folder";
    Write(outside / "keep.txt", "keep");
    CWorkFolders folders;
    const fs::path folder = folders.Create();
    // One link points to a folder and one to a file, both outside; Remove must delete the links
    // and not what they point to.
    fs::create_directory_symlink(outside, folder / "link");
    fs::create_symlink(outside / "keep.txt", folder / "file-link");
    folders.Remove(folder.string());
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    fs::remove_all(outside);
}

TEST(WorkFolders, TheLastFolderGoesWithTheOwner)
{
    std::string created;
    {
        CWorkFolders folders;
        created = folders.Create();
        Write(fs::path(created) / "a.bmp", "x");
    }
    // The destructor removes the last created folder along with its contents.
    EXPECT_FALSE(fs::exists(created));
}

} // namespace
