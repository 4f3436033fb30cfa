// SPDX-License-Identifier: GPL-3.0-or-later
// zip-extract goes on past every failed entry in one pass over the archive:
// an archive of thousands of damaged entries is run through, each failure
// reported once and every good entry extracted.

#include "tests/zip/FileTree.h"
#include "tests/zip/ScratchFolder.h"
#include "zip/ZipWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

using Entry = ZipWriter::Entry;

// Every fourth entry is good; the others fail where the reader finds it out:
// on opening (sizes that disagree), while reading (corrupt deflate data) or
// on closing (a wrong CRC).
Entry Numbered(int i)
{
    const std::string name = "e" + std::to_string(i);
    Entry e = Entry::File(name, "content of " + name);
    switch (i % 4) {
    case 0:
        break;
    case 1:
        e.method = 0;
        e.uncompressedSize = 1;
        break;
    case 2:
        e.rawData = "\xff\xff";
        break;
    case 3:
        e.crc = 7;
        break;
    }
    return e;
}

TEST(ZipExtractTool, RunsThroughThousandsOfDamagedEntries)
{
    constexpr int kEntries = 4000;
    ScratchFolder scratch;
    ZipWriter w;
    for (int i = 0; i < kEntries; ++i)
        w.Add(Numbered(i));
    ZipWriter::WriteFile(scratch / "damaged.zip", w.Finish());

    std::string command = ZIP_EXTRACT;
    for (const std::string& argument : { scratch / "damaged.zip", scratch / "out" })
        command += " '" + argument + "'";
    FILE* output = ::popen(command.c_str(), "r");
    ASSERT_NE(output, nullptr);
    int reported = 0;
    char line[4096];
    while (std::fgets(line, sizeof line, output) != nullptr)
        reported += std::string(line).find(": cause ") != std::string::npos;
    const int status = ::pclose(output);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(reported, kEntries / 4 * 3);

    const auto tree = ReadTree(scratch / "out");
    for (int i = 0; i < kEntries; i += 4) {
        const std::string name = "e" + std::to_string(i);
        ASSERT_TRUE(tree.contains(name)) << name;
        EXPECT_EQ(tree.at(name).content, "content of " + name);
    }
}

} // namespace
