// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's states and the cleanup after failures, the streaming calls,
// and what the table of archives cannot show.

#include "tests/zip/FileTree.h"
#include "tests/zip/ScratchFolder.h"
#include "tests/zip/TestArchive.h"
#include "zip/FileException.h"
#include "zip/ZipException.h"
#include "zip/ZipReader.h"
#include "zip/ZipWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

using Entry = ZipWriter::Entry;

TEST(ZipReaderLifecycle, CloseOnANeverOpenedReaderDoesNothing)
{
    CZipReader zip;
    zip.Close(true);
    zip.Close(false);
    EXPECT_TRUE(zip.IsClosed());
    EXPECT_TRUE(zip.IsClosed(false));
    EXPECT_EQ(zip.GetEntryCount(), 0);
    CZipEntryHeader info;
    EXPECT_FALSE(zip.GetEntryInfo(0, info));
    EXPECT_FALSE(zip.IsEntryFolder(0));
    EXPECT_FALSE(zip.ExtractEntry(0, "/nonexistent"));
}

TEST(ZipReaderLifecycle, MissingArchiveRaisesAFileErrorWithPathAndErrno)
{
    ScratchFolder scratch;
    CZipReader zip;
    try {
        zip.Open(scratch / "missing.zip");
        FAIL() << "Open succeeded";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_strPath, scratch / "missing.zip");
        EXPECT_EQ(e.m_nError, ENOENT);
    }
    EXPECT_TRUE(zip.IsClosed(false));
}

TEST(ZipReaderLifecycle, CloseAfterAFailedOpenClosesTheFileAndTheReaderCanOpenAgain)
{
    ScratchFolder scratch;
    // Writes 100 bytes of 'x' under a .zip name, so the file opens but Open raises CZipException
    // instead of a CFileException.
    ZipWriter::WriteFile(scratch / "not-a.zip", std::vector<std::uint8_t>(100, 'x'));
    const std::string good = WriteArchive(scratch, "good.zip", { Entry::File("a", "hello") });
    CZipReader zip;
    EXPECT_THROW(zip.Open(scratch / "not-a.zip"), CZipException);
    // After the failed Open, IsClosed() already reports closed while IsClosed(false) still sees
    // the file held open; the two calls that follow show which Close flag releases it.
    EXPECT_TRUE(zip.IsClosed());
    EXPECT_FALSE(zip.IsClosed(false)) << "the failed Open leaves its file open";
    zip.Close(false);
    EXPECT_FALSE(zip.IsClosed(false)) << "only the after-exception flag cleans up a half-open reader";
    zip.Close(true);
    EXPECT_TRUE(zip.IsClosed(false));

    // The same reader object opens a good archive once Close(true) has cleaned up, and extracts
    // from it normally.
    zip.Open(good);
    ASSERT_EQ(zip.GetEntryCount(), 1);
    EXPECT_TRUE(zip.ExtractEntry(0, scratch / "out"));
    zip.Close(true);
    EXPECT_EQ(ReadTree(scratch / "out").at("a").content, "hello");
}

TEST(ZipReaderLifecycle, OpenOnAnOpenReaderChangesNothing)
{
    ScratchFolder scratch;
    const std::string one = WriteArchive(scratch, "one.zip", { Entry::File("a", "1") });
    const std::string two = WriteArchive(scratch, "two.zip", { Entry::File("a", "1"), Entry::File("b", "2") });
    CZipReader zip;
    zip.Open(one);
    // A second Open on a reader that is already open is ignored: the entry count stays at 1, from
    // one.zip.
    zip.Open(two);
    EXPECT_EQ(zip.GetEntryCount(), 1);
    zip.Close();
    // After Close, the two-entry archive opens on the same reader.
    zip.Open(two, 1, 0);
    EXPECT_EQ(zip.GetEntryCount(), 2);
}

TEST(ZipReaderLifecycle, KeepsTheArchiveComment)
{
    ScratchFolder scratch;
    ZipWriter w;
    w.Add(Entry::File("a", "1"));
    w.SetComment("Purple skin, 2024");
    ZipWriter::WriteFile(scratch / "c.zip", w.Finish());
    CZipReader zip;
    zip.Open(scratch / "c.zip");
    EXPECT_EQ(std::string(zip.GetComment().begin(), zip.GetComment().end()), "Purple skin, 2024");
}

// A FIFO without a writer would block an ordinary open for good.
TEST(ZipReaderLifecycle, OnlyRegularFilesAreOpenedAsArchives)
{
    ScratchFolder scratch;
    ASSERT_EQ(::mkfifo((scratch / "fifo.zip").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir((scratch / "folder.zip").c_str(), 0700), 0);
    // Each path is paired with the errno its CFileException must carry: EINVAL for the FIFO and
    // the /dev/zero device, EISDIR for the folder.
    const std::pair<std::string, int> refused[]
        = { { scratch / "fifo.zip", EINVAL }, { scratch / "folder.zip", EISDIR }, { "/dev/zero", EINVAL } };
    for (const auto& [path, error] : refused) {
        SCOPED_TRACE(path);
        CZipReader zip;
        try {
            zip.Open(path);
            FAIL() << "Open succeeded";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_strPath, path);
            EXPECT_EQ(e.m_nError, error);
        }
        // No refused path may leave a file held open behind the exception.
        EXPECT_TRUE(zip.IsClosed(false));
    }
}

TEST(ZipReaderLifecycle, OpensArchivesTheUserMayOnlyRead)
{
    ScratchFolder scratch;
    const std::string path = WriteArchive(scratch, "installed.zip", { Entry::File("a", "1") });
    // Mode 0444 leaves the archive readable but not writable, and Open with a second argument of 0
    // must still succeed.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    CZipReader zip;
    zip.Open(path, 0, 0);
    EXPECT_EQ(zip.GetEntryCount(), 1);
    EXPECT_THROW(CZipReader().Open(path, 2, 0), std::invalid_argument) << "creating archives is not offered";
}

TEST(ZipReaderLifecycle, AnEntryLeftOpenByAFailureIsAbandonedByClose)
{
    ScratchFolder scratch;
    Entry bad = Entry::File("bad", Prose(200000));
    // A CRC of 7 does not match the 200000-byte content, so extracting entry 0 raises
    // CZipException.
    bad.crc = 7;
    const std::string path = WriteArchive(scratch, "crc.zip", { std::move(bad), Entry::File("good", Prose(1000)) });
    CZipReader zip;
    zip.Open(path);
    EXPECT_THROW(zip.ExtractEntry(0, scratch / "out"), CZipException);
    // Entry 0 stays open after the exception, and OpenEntry refuses another entry while one is
    // open.
    EXPECT_FALSE(zip.OpenEntry(1)) << "the failed entry is still open";
    zip.Close(true);

    zip.Open(path);
    EXPECT_TRUE(zip.ExtractEntry(1, scratch / "out"));
    zip.Close(true);
    EXPECT_EQ(ReadTree(scratch / "out").at("good").content, Prose(1000));
}

TEST(ZipReaderLifecycle, StreamingAnEntryStopsAtItsDeclaredSize)
{
    ScratchFolder scratch;
    const std::string data = Prose(100000);
    const std::string path = WriteArchive(scratch, "stream.zip", { Entry::File("a", data) });
    CZipReader zip;
    zip.Open(path);
    ASSERT_TRUE(zip.OpenEntry(0));
    // A second OpenEntry while entry 0 is open returns false and leaves the first stream
    // untouched.
    EXPECT_FALSE(zip.OpenEntry(0));
    std::string got;
    char buffer[3000];
    // The loop ends when ReadEntry returns 0; with 3000-byte reads the 100000 bytes arrive as 33
    // full chunks and one of 1000.
    while (const std::uint32_t n = zip.ReadEntry(buffer, sizeof buffer))
        got.append(buffer, n);
    EXPECT_EQ(got, data);
    // Once the declared size has been read, further reads keep returning 0 rather than reading
    // past the entry.
    EXPECT_EQ(zip.ReadEntry(buffer, sizeof buffer), 0u);
    EXPECT_EQ(zip.CloseEntry(), CZipReader::kEntryClosed);
    // A second CloseEntry finds nothing open and says so, instead of raising.
    EXPECT_EQ(zip.CloseEntry(), CZipReader::kNoEntryOpen);
}

// Streaming an entry into a file of one's own: CloseEntry gives that file
// the entry's time, then its permissions, and says which of them failed.
TEST(ZipReaderLifecycle, ClosingAnEntryWithAPathStampsThatFile)
{
    // Selects what is placed at the target path before CloseEntry: a fresh file, nothing at all,
    // or a symlink whose target does not exist.
    enum class AtPath { File, Nothing, LinkToNowhere };
    struct Row {
        const char* name;
        AtPath atPath;
        bool readWhole;
        int result;
    };
    const Row rows[] = {
        { "a file", AtPath::File, true, CZipReader::kEntryClosed },
        { "a file, the data read in part", AtPath::File, false, CZipReader::kDataEndedEarly },
        { "nothing there", AtPath::Nothing, true, CZipReader::kTimeNotSet },
        { "a link to nowhere, stamped itself but not to be given permissions", AtPath::LinkToNowhere, true,
            CZipReader::kAttributesNotSet },
    };
    ScratchFolder scratch;
    Entry e = Entry::File("a", Prose(5000));
    // The high byte 3 marks the external attributes as Unix ones, so their upper 16 bits are read
    // as st_mode: 0100640 is a regular file with mode 0640.
    e.versionMadeBy = (3 << 8) | 20;
    e.externalAttributes = 0100640u << 16;
    e.dosDate = ZipWriter::DosDate(2024, 5, 17);
    e.dosTime = ZipWriter::DosTime(13, 45, 30);
    const std::string path = WriteArchive(scratch, "stamp.zip", { std::move(e) });
    // The expected mtime comes from mktime, so the entry's DOS date and time are read as local
    // time; tm_isdst of -1 lets mktime decide daylight saving.
    std::tm local {};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 5 - 1;
    local.tm_mday = 17;
    local.tm_hour = 13;
    local.tm_min = 45;
    local.tm_sec = 30;
    local.tm_isdst = -1;
    const std::time_t entryTime = std::mktime(&local);
    CZipReader zip;
    zip.Open(path);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own path in the scratch folder, named after the row.
        const std::string target = scratch / row.name;
        if (row.atPath == AtPath::File) {
            // The file is created with mode 0600 so that the 0640 checked below can only come from
            // CloseEntry.
            ASSERT_EQ(::close(::open(target.c_str(), O_WRONLY | O_CREAT, 0600)), 0);
        } else if (row.atPath == AtPath::LinkToNowhere) {
            ASSERT_EQ(::symlink((scratch / "nowhere").c_str(), target.c_str()), 0);
        }
        ASSERT_TRUE(zip.OpenEntry(0));
        char buffer[6000];
        // With the 6000-byte buffer one read returns the whole 5000-byte entry; a 100-byte read
        // leaves data unread, which CloseEntry reports as kDataEndedEarly.
        EXPECT_EQ(zip.ReadEntry(buffer, row.readWhole ? sizeof buffer : 100), row.readWhole ? 5000u : 100u);
        EXPECT_EQ(zip.CloseEntry(target), row.result);
        if (row.atPath == AtPath::File) {
            struct stat status { };
            ASSERT_EQ(::stat(target.c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 07777, 0640u);
            EXPECT_EQ(status.st_mtime, entryTime);
        }
    }
}

// The last volume is the file that was opened, whatever its extension; the
// others are numbered beside it.
TEST(ZipReaderLifecycle, VolumesOfAnArchiveWithAnotherExtension)
{
    ScratchFolder scratch;
    ZipWriter w;
    // The 1500 bytes vary with their index, and the two 1500-byte entries exceed the 2000-byte
    // volume size given to FinishVolumes, which the assertion expects to give exactly two volumes.
    std::string noise(1500, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>(i * 2654435761u >> 13);
    w.Add(Entry::File("a", noise, 0));
    w.Add(Entry::File("b", noise, 0));
    w.Add(Entry::File("c", "on the last volume"));
    const std::vector<std::vector<std::uint8_t>> volumes = w.FinishVolumes(2000);
    ASSERT_EQ(volumes.size(), 2u);
    // The first volume takes the .000 number beside the archive, while the last carries the .skn
    // name that Open is given.
    ZipWriter::WriteFile(scratch / "Purple.000", volumes[0]);
    ZipWriter::WriteFile(scratch / "Purple.skn", volumes[1]);

    CZipReader zip;
    zip.Open(scratch / "Purple.skn");
    ASSERT_EQ(zip.GetEntryCount(), 3);
    for (std::uint16_t i = 0; i < 3; ++i)
        EXPECT_TRUE(zip.ExtractEntry(i, scratch / "out"));
    zip.Close();
    const auto tree = ReadTree(scratch / "out");
    EXPECT_EQ(tree.at("a").content, noise);
    EXPECT_EQ(tree.at("b").content, noise);
    EXPECT_EQ(tree.at("c").content, "on the last volume");
}

// Whatever a failure left open, abandoning the entry lets the archive be
// read on, without opening it again.
TEST(ZipReaderLifecycle, AfterAnAbandonedEntryTheNextOnesAreRead)
{
    ScratchFolder scratch;
    Entry badCrc = Entry::File("crc", Prose(70000));
    badCrc.crc = 1; // raises at CloseEntry
    Entry corrupt = Entry::File("corrupt", "x");
    corrupt.rawData = "\xff\xff\xff"; // raises in ReadEntry, with inflate live
    Entry unequal = Entry::File("unequal", "hello", 0);
    unequal.uncompressedSize = 3; // raises in OpenEntry
    Entry early = Entry::File("early", Prose(5000));
    early.rawData = ZipWriter::Deflate(early.data).substr(0, 100); // raises in ReadEntry
    const std::string path = WriteArchive(scratch, "mixed.zip",
        { badCrc, Entry::File("1", "one"), corrupt, Entry::File("2", "two"), unequal, Entry::File("3", "three"), early,
            Entry::File("4", "four") });
    CZipReader zip;
    zip.Open(path);
    // Even indices hold the four failing entries, each followed at i + 1 by a good one, so every
    // kind of failure is checked against the very next entry.
    for (std::uint16_t i = 0; i < 8; i += 2) {
        EXPECT_THROW(zip.ExtractEntry(i, scratch / "out"), CZipException);
        // Without abandoning, the failed entry would stay open and the next ExtractEntry would be
        // refused, as OpenEntry was after a failure above.
        zip.AbandonEntry();
        EXPECT_TRUE(zip.ExtractEntry(static_cast<std::uint32_t>(i + 1), scratch / "out"));
    }
    zip.AbandonEntry(); // nothing open: nothing happens
    zip.Close();
    // Only the good entries are checked here; what the failed ones left in the destination is not
    // checked.
    const auto tree = ReadTree(scratch / "out");
    EXPECT_EQ(tree.at("1").content, "one");
    EXPECT_EQ(tree.at("2").content, "two");
    EXPECT_EQ(tree.at("3").content, "three");
    EXPECT_EQ(tree.at("4").content, "four");
}

} // namespace
