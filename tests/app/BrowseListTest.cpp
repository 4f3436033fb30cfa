// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BrowseList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <unistd.h>

namespace {

using Path = CBrowseList::Path;

// Adjacent pairs are checked both ways, so each neighbour must be strictly less in one direction
// only; comparing only non-neighbours is left to transitivity.
TEST(BrowseList, NamesSortAsPeopleCountThem)
{
    // The expected ascending order: digit runs go by value, so img02b comes before img10; case is
    // ignored, so IMG2 sits between img1 and img02b and Zebra comes last; img_9 follows img100.
    const std::vector<std::string> sorted = { "2.png", "img1.png", "IMG2.png", "img02b.png", "img10.png", "img10a.png",
        "img100.png", "img_9.png", "photo.jpg", "photo 2.jpg", "photo10.jpg", "Zebra.png" };
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        EXPECT_TRUE(CBrowseList::NaturalLess(sorted[i], sorted[i + 1])) << sorted[i] << " < " << sorted[i + 1];
        EXPECT_FALSE(CBrowseList::NaturalLess(sorted[i + 1], sorted[i])) << sorted[i + 1] << " < " << sorted[i];
    }
    // With equal names neither is less, as a strict order for sorting requires.
    EXPECT_FALSE(CBrowseList::NaturalLess("a.png", "a.png"));
    // Equal but for leading zeros or case: still a strict order.
    EXPECT_NE(CBrowseList::NaturalLess("img01", "img1"), CBrowseList::NaturalLess("img1", "img01"));
    // Only that exactly one direction holds is checked, not which one.
    EXPECT_NE(CBrowseList::NaturalLess("A", "a"), CBrowseList::NaturalLess("a", "A"));
    // Digit runs longer than any integer compare all the same.
    EXPECT_TRUE(CBrowseList::NaturalLess("x99999999999999999999999", "x100000000000000000000000"));
}

// Stepping wraps at both ends and passes over what is no image; from a
// file that left the folder it goes on from the file's place by name.
TEST(BrowseList, StepsWrapAndPassOverFilesThatAreNoImages)
{
    const Path folder = "/photos";
    CBrowseList list;
    // In natural order these run a1, a2.txt, a3, a10, so a10 is last and a forward step from it
    // wraps to a1.
    list.SetFolderFiles(folder, { folder / "a1.jpg", folder / "a2.txt", folder / "a3.jpg", folder / "a10.jpg" });
    const std::set<Path> notImages = { folder / "a2.txt" };
    const auto isImage = [&](const Path& file) { return !notImages.contains(file); };

    // A step from current in direction (1 forward, -1 back) lands on expected. Names not in the
    // list are placed by name, so a99 sorts after a10 and wraps forward to a1.
    struct Case {
        const char* current;
        int direction;
        const char* expected;
    } const cases[] = {
        { "a1.jpg", 1, "a3.jpg" },
        { "a3.jpg", -1, "a1.jpg" },
        { "a10.jpg", 1, "a1.jpg" },
        { "a1.jpg", -1, "a10.jpg" },
        { "a2.jpg", 1, "a3.jpg" }, // gone: between a1 and a3 by name
        { "a2.jpg", -1, "a1.jpg" },
        { "a9.jpg", 1, "a10.jpg" },
        { "a99.jpg", 1, "a1.jpg" },
        { "a0.jpg", -1, "a10.jpg" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.Step(folder / c.current, c.direction, isImage), folder / c.expected)
            << c.current << " " << c.direction;
    EXPECT_EQ(list.First(isImage), folder / "a1.jpg");

    // With a single image, a step from it gives nullopt rather than the same file; an empty list
    // gives nullopt too.
    CBrowseList lonely;
    lonely.SetFolderFiles(folder, { folder / "only.jpg", folder / "notes.txt" });
    EXPECT_EQ(
        lonely.Step(folder / "only.jpg", 1, [](const Path& file) { return file.extension() == ".jpg"; }), std::nullopt);
    EXPECT_EQ(CBrowseList().Step(folder / "x.jpg", 1, isImage), std::nullopt);
}

TEST(BrowseList, NamedFilesKeepTheirOrder)
{
    CBrowseList list;
    list.SetNamedFiles({ "/b/z.png", "/a/y.png", "/c/x.png" });
    const auto any = [](const Path&) { return true; };
    // Named files keep the order given, not a sorted one, and a step back from the first wraps to
    // the last.
    EXPECT_EQ(list.Step("/b/z.png", 1, any), Path("/a/y.png"));
    EXPECT_EQ(list.Step("/b/z.png", -1, any), Path("/c/x.png"));
    // A path that is not in the list steps to the first file.
    EXPECT_EQ(list.Step("/elsewhere.png", 1, any), Path("/b/z.png"));
    EXPECT_TRUE(list.Folder().empty());
    EXPECT_TRUE(list.Contains("/a/y.png"));
}

TEST(BrowseList, AFolderListsItsFilesInNaturalOrder)
{
    const Path folder = std::filesystem::temp_directory_path() / ("skinview-browse-" + std::to_string(::getpid()));
    // A subfolder whose name would sort among the files must not be listed.
    std::filesystem::create_directories(folder / "sub10");
    for (const char* name : { "p10.png", "p9.png", "P1.png" })
        std::ofstream(folder / name) << "x";
    const std::vector<Path> files = CBrowseList::ListFolder(folder);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(files, (std::vector<Path> { folder / "P1.png", folder / "p9.png", folder / "p10.png" }));
    // Listing a folder that no longer exists gives an empty list.
    EXPECT_TRUE(CBrowseList::ListFolder(folder).empty()) << "gone";
}

} // namespace
