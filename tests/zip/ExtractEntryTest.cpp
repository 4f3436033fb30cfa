// SPDX-License-Identifier: GPL-3.0-or-later
// Extraction to disk: the same bytes through every chunk size, the entry's
// time and permissions on what it made, the caller's folder left as it was,
// and the limit on what one archive may write.

#include "tests/zip/FileTree.h"
#include "tests/zip/ScratchFolder.h"
#include "tests/zip/TestArchive.h"
#include "zip/ZipException.h"
#include "zip/ZipReader.h"
#include "zip/ZipWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <sys/stat.h>

namespace {

using Entry = ZipWriter::Entry;

// Each entry takes a different route to disk: stored, deflated, deflated behind a data descriptor
// without signature, and empty. The 2 × 65535 bytes are an exact multiple of a 65535-byte chunk
// and an uneven split for every other size in the loop.
TEST(ZipExtractEntry, EveryChunkSizeGivesTheSameBytes)
{
    ScratchFolder scratch;
    const std::string data = Prose(2 * 65535);
    Entry described = Entry::File("described", data);
    described.descriptor = ZipWriter::Descriptor::WithoutSignature;
    const std::string path = WriteArchive(scratch, "chunks.zip",
        { Entry::File("stored", data, 0), Entry::File("deflated", data), std::move(described),
            Entry::File("empty", "") });
    // The sizes run from a single byte to more than the whole 131070 bytes of data, so both
    // one-byte reads and a single read are covered.
    for (const std::uint32_t chunk : { 1u, 7u, 16384u, 65535u, 65536u, 200000u }) {
        SCOPED_TRACE(chunk);
        // Each chunk size gets its own folder, so a file left by an earlier size cannot hide one
        // that was not written.
        const std::string out = scratch / ("out" + std::to_string(chunk));
        CZipReader zip;
        zip.Open(path);
        for (std::uint16_t i = 0; i < 4; ++i)
            EXPECT_TRUE(zip.ExtractEntry(i, out, true, chunk));
        zip.Close();
        const auto tree = ReadTree(out);
        EXPECT_EQ(tree.at("stored").content, data);
        EXPECT_EQ(tree.at("deflated").content, data);
        EXPECT_EQ(tree.at("described").content, data);
        EXPECT_EQ(tree.at("empty").content, "");
    }
    CZipReader zip;
    zip.Open(path);
    // A chunk size of zero is refused with std::invalid_argument instead of being taken as some
    // default.
    EXPECT_THROW(zip.ExtractEntry(0, scratch / "zero", true, 0), std::invalid_argument);
}

TEST(ZipExtractEntry, ModificationTimeIsReadAsLocalTime)
{
    const char* previous = std::getenv("TZ");
    // The value is copied because setenv may overwrite the storage that getenv's pointer refers
    // to.
    const std::string saved = previous ? previous : "";
    ::setenv("TZ", "CET-1", 1);
    ::tzset();
    // With TZ one hour east of UTC, the DOS time is read as local time, so the expected mtime is
    // the UTC reading minus 3600 seconds. tzset is called after each setenv so that the time
    // conversions see the change.
    ScratchFolder scratch;
    Entry e = Entry::File("a", "x");
    e.dosDate = ZipWriter::DosDate(2024, 5, 17);
    e.dosTime = ZipWriter::DosTime(13, 45, 30);
    const std::string path = WriteArchive(scratch, "time.zip", { std::move(e) });
    CZipReader zip;
    zip.Open(path);
    EXPECT_TRUE(zip.ExtractEntry(0, scratch / "out"));
    zip.Close();
    EXPECT_EQ(ReadTree(scratch / "out").at("a").mtime, 1715953530 - 3600) << "13:45:30 at UTC+1";
    // The previous zone is put back, or TZ is removed if it was unset, so later tests do not
    // inherit CET-1.
    if (previous)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

// The folder extracted into belongs to the caller (a private work folder,
// say): entries that name it ("./", "/", "a/..", or any folder entry when
// paths are dropped) never change its permissions or time.
TEST(ZipExtractEntry, TheDestinationFolderKeepsItsOwnAttributes)
{
    ScratchFolder scratch;
    Entry open = Entry::Folder("./");
    open.versionMadeBy = (3 << 8) | 20;
    // The high byte 3 in versionMadeBy makes the upper half of the attributes count as a Unix
    // mode; 040777 is a folder open to everyone, which must not reach the destination.
    open.externalAttributes = 040777u << 16;
    Entry locked = Entry::Folder("/");
    locked.externalAttributes = 0x11; // read-only
    Entry climbing = Entry::Folder("a/../");
    climbing.versionMadeBy = (3 << 8) | 20;
    // A folder mode with no permission bits at all, which would lock the caller out if it were
    // applied.
    climbing.externalAttributes = 040000u << 16;
    Entry nested = Entry::Folder("Skins/Blue/");
    nested.versionMadeBy = (3 << 8) | 20;
    nested.externalAttributes = 040777u << 16;
    const std::string path
        = WriteArchive(scratch, "self.zip", { open, locked, climbing, nested, Entry::File("Skin.ini", "[Screen]\n") });
    for (const bool keepPath : { true, false }) {
        SCOPED_TRACE(keepPath ? "with paths" : "without paths");
        const std::string folder = scratch / (keepPath ? "kept" : "dropped");
        // The destination is created at 0700 before extraction, so any permission change made by
        // the entries shows up in the check below.
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        struct stat before { };
        ASSERT_EQ(::stat(folder.c_str(), &before), 0);
        CZipReader zip;
        zip.Open(path);
        for (std::uint16_t i = 0; i < 5; ++i)
            EXPECT_TRUE(zip.ExtractEntry(i, folder + "/", keepPath));
        zip.Close();
        struct stat after { };
        ASSERT_EQ(::stat(folder.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, 0700u);
        // The folder's mtime may move forward as files are added to it, but it must not be set
        // back to the entries' DOS time.
        EXPECT_GE(after.st_mtime, before.st_mtime) << "not the entries' time of 1980";
        EXPECT_EQ(ReadTree(folder).at("Skin.ini").content, "[Screen]\n");
    }
    // The check uses only the folder extracted with paths, since dropping paths leaves no
    // Skins/Blue/ folder.
    EXPECT_EQ(ReadTree(scratch / "kept").at("Skins/Blue/").mode, 0777u) << "folders below it do get theirs";
}

TEST(ZipExtractEntry, ExtractionStopsAtTheLimitOfEachArchive)
{
    ScratchFolder scratch;
    const std::string path = WriteArchive(scratch, "big.zip",
        { Entry::File("a", Prose(60000)), Entry::File("b", Prose(40000), 0), Entry::File("c", "x") });
    CZipReader zip;
    // 60000 + 40000 is exactly 100000, so the first two entries reach the limit without passing
    // it, and c's single byte goes over it.
    zip.SetExtractLimit(100000);
    zip.Open(path);
    EXPECT_TRUE(zip.ExtractEntry(0, scratch / "out"));
    EXPECT_TRUE(zip.ExtractEntry(1, scratch / "out")) << "up to the limit itself";
    try {
        zip.ExtractEntry(2, scratch / "out");
        FAIL() << "the byte past the limit was written";
    } catch (const CZipException& e) {
        EXPECT_EQ(e.m_nCause, CZipException::causeExtractLimit);
    }
    zip.Close(true);
    // c's file exists but is empty: it is created before the limit is hit, and none of its bytes
    // get written.
    EXPECT_EQ(ReadTree(scratch / "out").at("c").content, "");

    // Every archive opened starts from nothing.
    zip.Open(path);
    // The count of bytes written starts again at zero with each Open, so the same entry now
    // succeeds.
    EXPECT_TRUE(zip.ExtractEntry(2, scratch / "again"));
    zip.Close(true);
    EXPECT_EQ(ReadTree(scratch / "again").at("c").content, "x");
}

} // namespace
