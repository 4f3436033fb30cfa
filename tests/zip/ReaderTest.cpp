// SPDX-License-Identifier: GPL-3.0-or-later
// Extracts every archive of the reader's table as the package step does
// (Open, ExtractEntry for each entry with chunks of 65535 bytes until one
// raises, Close(true)) and compares the outcome of each entry and the
// files on disk with the table.

#include "tests/zip/FileTree.h"
#include "tests/zip/ReaderCases.h"
#include "tests/zip/ScratchFolder.h"
#include "zip/FileException.h"
#include "zip/ZipException.h"
#include "zip/ZipReader.h"
#include "zip/ZipWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <zlib.h>

namespace {

// Builds one comparable string per tree item, so a whole tree can be checked as a map of strings.
// A file's content enters only as its size and zlib CRC-32. Mode and mtime enter only when the
// expected row sets them nonzero, so a row that leaves them at zero matches any value on disk.
std::string Describe(const TreeItem& item, const ExpectedFile& checks)
{
    // Every kind other than Folder and File reads as "other".
    std::string s = item.kind == TreeItem::Folder ? "folder" : item.kind == TreeItem::File ? "file" : "other";
    if (item.kind == TreeItem::File) {
        const auto crc
            = crc32(0, reinterpret_cast<const Bytef*>(item.content.data()), static_cast<uInt>(item.content.size()));
        s += " of " + std::to_string(item.content.size()) + " bytes, crc " + std::to_string(crc);
    }
    // Only the nine permission bits are printed, as three octal digits; for example, mode 0100640
    // gives 6, 4 and 0, which prints as "mode 0640".
    if (checks.mode != 0)
        s += ", mode 0" + std::to_string((item.mode >> 6) & 7) + std::to_string((item.mode >> 3) & 7)
            + std::to_string(item.mode & 7);
    if (checks.mtime != 0)
        s += ", mtime " + std::to_string(item.mtime);
    return s;
}

// The expected side goes through the same formatter, so both sides use identical wording. A path
// ending in '/' stands for a folder, and a folder's content is never printed.
std::string Describe(const ExpectedFile& file)
{
    const bool folder = file.path.ends_with('/');
    const TreeItem item { folder ? TreeItem::Folder : TreeItem::File, file.content, file.mode, file.mtime };
    return Describe(item, file);
}

// A raised outcome carries its cause, so a wrong cause shows in the failure message. "?" is
// reached only for a kind outside the switch.
std::string DescribeOutcome(const Outcome& o)
{
    switch (o.kind) {
    case Outcome::Extracted:
        return "extracted";
    case Outcome::NotExtracted:
        return "not extracted";
    case Outcome::Raised:
        return "raised cause " + std::to_string(o.cause);
    case Outcome::FileError:
        return "file error";
    }
    return "?";
}

// Outcomes become strings so that gtest prints a readable difference when the lists disagree.
std::vector<std::string> Describe(const std::vector<Outcome>& outcomes)
{
    std::vector<std::string> all;
    for (const Outcome& o : outcomes)
        all.push_back(DescribeOutcome(o));
    return all;
}

class ReaderTableTest : public ::testing::TestWithParam<ReaderCase> {
protected:
    // This runs once, before any case of the suite, and nothing puts these settings back
    // afterwards.
    static void SetUpTestSuite()
    {
        // Expected modes and times are written for these.
        ::umask(022);
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
};

TEST_P(ReaderTableTest, ExtractsAsTheTableSays)
{
    const ReaderCase& c = GetParam();
    const ArchiveFiles archive = c.make();
    ScratchFolder scratch;
    const std::string archivePath = scratch / "archive.zip";
    ZipWriter::WriteFile(archivePath, archive.archive);
    // Earlier volumes are named by their index padded to three digits, so i = 7 gives
    // "archive.007" and 1234 gives "archive.1234". Empty volumes are skipped, which lets a case
    // leave a gap.
    for (std::size_t i = 0; i < archive.volumesBefore.size(); ++i) {
        const std::string number = std::to_string(i);
        if (!archive.volumesBefore[i].empty())
            ZipWriter::WriteFile(
                scratch / ("archive." + std::string(3 - std::min<std::size_t>(3, number.size()), '0') + number),
                archive.volumesBefore[i]);
    }
    const std::string out = scratch / "out";
    // Only "out" is made; the "dest" folder below it must be created by extraction itself.
    std::filesystem::create_directory(out);

    CZipReader zip;
    std::vector<Outcome> outcomes;
    try {
        // A failing Open jumps to the outer catch, which leaves outcomes empty. An openCause of 0
        // means the table expects Open to succeed.
        zip.Open(archivePath, 0, 0);
        EXPECT_EQ(c.openCause, 0) << "Open succeeded";
        // The first exception ends the loop. Entries after the one that raised get no outcome, so
        // a table row lists outcomes only up to and including that entry.
        for (int i = 0; i < zip.GetEntryCount(); ++i) {
            try {
                outcomes.push_back(zip.ExtractEntry(static_cast<std::uint32_t>(i), out + "/dest", true, 65535)
                        ? Outcome { Outcome::Extracted }
                        : Outcome { Outcome::NotExtracted });
            } catch (const CZipException& e) {
                outcomes.push_back({ Outcome::Raised, e.m_nCause });
                break;
            } catch (const CFileException&) {
                outcomes.push_back({ Outcome::FileError });
                break;
            }
        }
    } catch (const CZipException& e) {
        // e.what() is streamed out only as context for a failing check. The exception must also
        // name the archive that was opened.
        EXPECT_EQ(e.m_nCause, c.openCause) << e.what();
        EXPECT_EQ(e.m_strPath, archivePath);
    }
    // Close(true) runs on every path, including after Open failed. Afterwards both forms of
    // IsClosed must report true.
    zip.Close(true);
    EXPECT_TRUE(zip.IsClosed() && zip.IsClosed(false));
    EXPECT_EQ(Describe(outcomes), Describe(c.outcomes));

    // Both maps are keyed by the path below "out". The destination folder itself is not a row of
    // the table, so it is skipped.
    std::map<std::string, std::string> expected;
    for (const ExpectedFile& file : c.files)
        expected["dest/" + file.path] = Describe(file);
    std::map<std::string, std::string> actual;
    for (const auto& [path, item] : ReadTree(out)) {
        if (path == "dest/")
            continue;
        const auto checks = std::find_if(
            c.files.begin(), c.files.end(), [&](const ExpectedFile& f) { return "dest/" + f.path == path; });
        // A path that the table does not list is described with a default ExpectedFile, whose mode
        // and mtime are 0. It then appears as an extra key in actual.
        actual[path] = Describe(item, checks == c.files.end() ? ExpectedFile {} : *checks);
    }
    EXPECT_EQ(actual, expected);
}

// gtest parameter names allow only letters, digits and underscores, so every other byte becomes
// '_'; for example, "bad crc/32" becomes "bad_crc_32".
std::string CaseName(const ::testing::TestParamInfo<ReaderCase>& info)
{
    std::string name;
    for (const char ch : info.param.name)
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

} // namespace

// Rows are named by CaseName; their bytes say nothing.
void PrintTo(const ReaderCase& c, std::ostream* os)
{
    *os << c.name;
}

namespace {

INSTANTIATE_TEST_SUITE_P(Archives, ReaderTableTest, ::testing::ValuesIn(ReaderCases()), CaseName);

} // namespace

namespace {

// The classic end record counts at most 65,535 entries; beyond that only
// the ZIP64 end record holds the count, and entries are addressed past
// 16 bits.
TEST(ZipReader, ReadsMoreThan65535EntriesFromTheZip64Record)
{
    // 65540 is five past 65535, so the archive holds entries whose index needs more than 16 bits.
    constexpr int kCount = 65540;
    ZipWriter writer;
    writer.SetZip64(true);
    for (int i = 0; i < kCount; ++i)
        writer.Add(ZipWriter::Entry::File("e" + std::to_string(i), std::to_string(i), 0));
    ScratchFolder scratch;
    const std::string path = scratch / "many.zip";
    ZipWriter::WriteFile(path, writer.Finish());

    CZipReader zip;
    zip.Open(path, 0, 0);
    ASSERT_EQ(zip.GetEntryCount(), kCount);
    // This samples the first index, 65535 (the largest index that fits in 16 bits), and 65539,
    // which is beyond it.
    for (const int index : { 0, 65535, kCount - 1 }) {
        CZipEntryHeader entry;
        ASSERT_TRUE(zip.GetEntryInfo(static_cast<std::uint32_t>(index), entry));
        EXPECT_EQ(entry.m_strFileName, "e" + std::to_string(index));
        EXPECT_TRUE(zip.ExtractEntry(static_cast<std::uint32_t>(index), scratch / "out", true, 65535));
    }
    zip.Close(true);
    EXPECT_EQ(ReadTree(scratch / "out").at("e65539").content, "65539");
}

} // namespace
