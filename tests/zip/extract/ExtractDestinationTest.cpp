// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip/extract/ExtractDestination.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

struct Row {
    const char* folder;
    std::string name;
    bool keepPath;
    // std::nullopt means the entry is refused and gets no destination.
    std::optional<std::string> destination;
};

// Trailing slashes on the folder collapse, a "C:" prefix is dropped, and empty and "." components
// vanish. ".." resolves within the name, but any ".." that climbs above the folder refuses the
// entry. The NUL row is built with an explicit length of 10 so the byte after "a" survives. With
// keepPath false only the base name is kept, and a base name of ".." is refused.
const Row kRows[] = {
    { "Test", "Skins/Blue/Back.bmp", true, "Test/Skins/Blue/Back.bmp" },
    { "Test///", "a", true, "Test/a" },
    { "/", "a", true, "/a" },
    { "", "a/b", true, "a/b" },
    { "Test", "C:/x/y.bmp", true, "Test/x/y.bmp" },
    { "Test", "//x", true, "Test/x" },
    { "Test", "a/./b//c", true, "Test/a/b/c" },
    { "Test", "a/../b", true, "Test/b" },
    { "Test", "dir/", true, "Test/dir/" },
    { "Test", "../b", true, std::nullopt },
    { "Test", "a/../../b", true, std::nullopt },
    { "Test", "C:../b", true, std::nullopt },
    { "Test", "/../b", true, std::nullopt },
    { "Test", std::string("a\0/../../b", 10), true, std::nullopt },
    { "Test", "Skins/Blue/Back.bmp", false, "Test/Back.bmp" },
    { "Test", "C:/Back.bmp", false, "Test/Back.bmp" },
    { "Test", "Skins/..", false, std::nullopt },
};

TEST(ExtractDestination, KeepsEntriesInsideTheFolder)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.folder) + " + " + row.name + (row.keepPath ? "" : " (base name)"));
        EXPECT_EQ(ExtractDestination(row.folder, row.name, row.keepPath), row.destination);
    }
}

TEST(ExtractDestination, AnEntryNamingTheFolderItselfEndsAtTheFolder)
{
    // Each of these names resolves to the folder itself, so the result must equal
    // DestinationFolder of the same folder.
    for (const char* name : { "./", "/", "a/..", "." }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ExtractDestination("Test//", name, true), DestinationFolder("Test//"));
    }
    EXPECT_EQ(ExtractDestination("Test", "Skins/Blue/", false), DestinationFolder("Test"));
    EXPECT_EQ(DestinationFolder("/"), "/");
}

struct LimitRow {
    const char* name;
    std::string path;
    bool fits;
};

// A path of `n` bytes: "/" and then components of `component` bytes.
std::string PathOf(std::size_t n, std::size_t component)
{
    std::string path;
    // A '/' goes at every multiple of component + 1 and 'n' fills the rest. For example, n = 9
    // with component 3 gives "/nnn/nnn/".
    while (path.size() < n)
        path += (path.size() % (component + 1) == 0 ? '/' : 'n');
    return path;
}

TEST(ExtractDestination, PathLimitsAreTheSystems)
{
    // PATH_MAX counts the terminating NUL, so the longest path that fits is PATH_MAX - 1 bytes.
    // NAME_MAX limits every component, the last one included, and relative paths are checked the
    // same way.
    const LimitRow rows[] = {
        { "longest path", PathOf(PATH_MAX - 1, 100), true },
        { "one byte more", PathOf(PATH_MAX, 100), false },
        { "longest component", "/tmp/" + std::string(NAME_MAX, 'n') + "/x", true },
        { "component one byte longer", "/tmp/" + std::string(NAME_MAX + 1, 'n') + "/x", false },
        { "last component one byte longer", "/tmp/" + std::string(NAME_MAX + 1, 'n'), false },
        { "relative", std::string(NAME_MAX, 'n'), true },
    };
    for (const LimitRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WithinPathLimits(row.path), row.fits);
    }
}

} // namespace
