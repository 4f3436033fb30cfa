// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip/extract/CreateFolderPath.h"
#include "tests/support/MemoryHeadroom.h"
#include "tests/zip/ScratchFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// `levels` nested folders named `name` below `folder`.
std::string Nested(const std::string& folder, std::size_t levels, const std::string& name = "a")
{
    std::string path = folder;
    for (std::size_t i = 0; i < levels; ++i)
        path += "/" + name;
    return path;
}

TEST(CreateFolderPath, MakesEveryMissingFolder)
{
    ScratchFolder scratch;
    EXPECT_TRUE(CreateFolderPath(scratch / "a/b/c//"));
    EXPECT_TRUE(fs::is_directory(scratch / "a/b/c"));
    EXPECT_TRUE(CreateFolderPath(scratch / "a/b")) << "an existing folder";
    EXPECT_TRUE(CreateFolderPath("/"));
    EXPECT_TRUE(CreateFolderPath(""));

    std::ofstream(scratch / "file") << "x";
    EXPECT_FALSE(CreateFolderPath(scratch / "file"));
    EXPECT_FALSE(CreateFolderPath(scratch / "file/below/it"));
    EXPECT_FALSE(fs::exists(scratch / "file/below"));
}

// A name of 32,767 nested folders: the path is refused as a whole before
// anything is made, and finding that out costs no more than the path.
TEST(CreateFolderPath, APathBeyondTheLimitMakesNothingAndTakesLittleMemory)
{
    ScratchFolder scratch;
    const std::string tooDeep = Nested(scratch.Path(), 32767);
    EXPECT_EQ(RunWithMemoryHeadroom(16 << 20, [&] { return CreateFolderPath(tooDeep) ? 1 : 0; }), 0);
    EXPECT_TRUE(fs::is_empty(scratch.Path()));

    const std::string name(100, 'n');
    const std::string deepest
        = Nested(scratch.Path(), (PATH_MAX - 1 - scratch.Path().size()) / (name.size() + 1), name);
    ASSERT_GT(deepest.size(), PATH_MAX - 1 - name.size());
    EXPECT_EQ(RunWithMemoryHeadroom(16 << 20, [&] { return CreateFolderPath(deepest) ? 0 : 1; }), 0);
    EXPECT_TRUE(fs::is_directory(deepest));
}

} // namespace
