// SPDX-License-Identifier: GPL-3.0-or-later
// Times and permissions from the values an archive stores, given to files
// that are already on disk.

#include "zip/extract/ArchivedAttributes.h"
#include "tests/zip/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::uint8_t kMadeByDos = 0;

// The DOS date and time fields of a moment.
constexpr std::uint16_t DosDate(int year, int month, int day)
{
    // The year since 1980 goes in bits 9 to 15, the month in bits 5 to 8 and the day in bits 0 to
    // 4. For 2024-05-17 that is 44<<9 | 5<<5 | 17 = 22705. Fields are not checked, so month 13 or
    // day 0 still pack.
    return static_cast<std::uint16_t>((year - 1980) << 9 | month << 5 | day);
}
constexpr std::uint16_t DosTime(int hours, int minutes, int seconds)
{
    // Hours go in bits 11 to 15, minutes in bits 5 to 10 and halved seconds in bits 0 to 4, so an
    // odd second loses one. 13:45:30 packs to 13<<11 | 45<<5 | 15 = 28079. Hour 24, minute 60 and
    // second 60 still fit their fields.
    return static_cast<std::uint16_t>(hours << 11 | minutes << 5 | seconds / 2);
}

// The file is created as 0600 and then chmod'ed to the exact mode, because the mode given to open
// is filtered by the umask while chmod's mode is not. O_EXCL makes a leftover file fail the test.
void MakeFile(const std::string& path, mode_t mode)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

// lstat reports a link itself rather than its target. EXPECT rather than ASSERT lets a zeroed
// struct come back when lstat fails.
struct stat StatusOf(const std::string& path)
{
    struct stat status { };
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

// Sets the time zone for one test and puts the previous one back.
class ScopedTimeZone {
public:
    // The optional tells an unset TZ apart from one set to an empty value, so the destructor can
    // restore exactly the previous state. tzset makes the time functions read the changed
    // variable.
    explicit ScopedTimeZone(const char* zone)
    {
        if (const char* previous = std::getenv("TZ"))
            m_previous = previous;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_previous)
            ::setenv("TZ", m_previous->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> m_previous;
};

struct PermissionRow {
    const char* name;
    std::uint32_t externalAttributes;
    std::uint8_t madeBy;
    mode_t before;
    mode_t after;
};

// A Unix mode sits in the upper 16 bits of the external attributes. The second row carries the
// set-id and sticky bits (07000) and expects only 0755 to survive. A symbolic-link mode (0120777)
// leaves the file at its earlier mode. A DOS read-only bit clears every write bit, so 0766 becomes
// 0544.
const PermissionRow kPermissionRows[] = {
    { "Unix mode", 0100640u << 16, archived::kMadeByUnix, 0644, 0640 },
    { "Unix mode without set-id and sticky bits", 0107755u << 16, archived::kMadeByUnix, 0600, 0755 },
    { "Unix symbolic link keeps the default mode", 0120777u << 16, archived::kMadeByUnix, 0644, 0644 },
    { "Unix archive without a mode reads the DOS byte", archived::kDosReadOnly, archived::kMadeByUnix, 0664, 0444 },
    { "DOS read-only takes every write permission", archived::kDosReadOnly, kMadeByDos, 0766, 0544 },
    { "DOS without read-only changes nothing", 0x20, kMadeByDos, 0751, 0751 },
    { "a Unix mode from a DOS archive means nothing", (0100600u << 16) | 0x20, kMadeByDos, 0644, 0644 },
};

// Each row gets a fresh scratch folder, so every row starts from a newly made file.
TEST(ArchivedAttributes, PermissionsFollowTheSystemTheArchiveWasMadeOn)
{
    for (const PermissionRow& row : kPermissionRows) {
        SCOPED_TRACE(row.name);
        ScratchFolder scratch;
        const std::string path = scratch / "file";
        MakeFile(path, row.before);
        EXPECT_TRUE(SetArchivedPermissions(path, row.externalAttributes, row.madeBy));
        EXPECT_EQ(StatusOf(path).st_mode & 07777, row.after);
    }
}

TEST(ArchivedAttributes, PermissionsOfAMissingFileAreNotSet)
{
    ScratchFolder scratch;
    EXPECT_FALSE(SetArchivedPermissions(scratch / "missing", 0100644u << 16, archived::kMadeByUnix));
    EXPECT_FALSE(SetArchivedPermissions(scratch / "missing", archived::kDosReadOnly, kMadeByDos));
}

// In POSIX TZ syntax, "CET-1" is a zone one hour east of UTC with no daylight saving.
TEST(ArchivedAttributes, TimeIsTheDosTimeReadAsLocalTime)
{
    const ScopedTimeZone zone("CET-1");
    ScratchFolder scratch;
    const std::string path = scratch / "file";
    MakeFile(path, 0644);
    ASSERT_TRUE(SetArchivedTime(path, DosDate(2024, 5, 17), DosTime(13, 45, 30)));
    // 1715953530 is 2024-05-17 13:45:30 read as UTC. The same wall time at UTC+1 is 3600 seconds
    // earlier.
    EXPECT_EQ(StatusOf(path).st_mtime, 1715953530 - 3600) << "13:45:30 at UTC+1";

    // A link is stamped itself, never the file it points to.
    const std::string link = scratch / "link";
    ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
    ASSERT_TRUE(SetArchivedTime(link, DosDate(1999, 12, 31), DosTime(23, 59, 58)));
    // The target still carries the 2024 stamp, which shows that the second call changed only the
    // link.
    EXPECT_EQ(StatusOf(path).st_mtime, 1715953530 - 3600);
}

TEST(ArchivedAttributes, TimeOutOfRangeOrOfAMissingFileIsNotSet)
{
    struct Row {
        const char* name;
        std::uint16_t date;
        std::uint16_t time;
    };
    // Each row puts a single field out of range; the packing helpers let these values through to
    // the function under test.
    const Row rows[] = {
        { "day 0", DosDate(2024, 5, 0), DosTime(12, 0, 0) },
        { "month 0", DosDate(2024, 0, 1), DosTime(12, 0, 0) },
        { "month 13", DosDate(2024, 13, 1), DosTime(12, 0, 0) },
        { "hour 24", DosDate(2024, 5, 1), DosTime(24, 0, 0) },
        { "minute 60", DosDate(2024, 5, 1), DosTime(12, 60, 0) },
        { "second 60", DosDate(2024, 5, 1), DosTime(12, 0, 60) },
    };
    ScratchFolder scratch;
    const std::string path = scratch / "file";
    MakeFile(path, 0644);
    // This is the baseline: every refused call must leave the mtime exactly as it was.
    const std::time_t before = StatusOf(path).st_mtime;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(SetArchivedTime(path, row.date, row.time));
        EXPECT_EQ(StatusOf(path).st_mtime, before);
    }
    EXPECT_FALSE(SetArchivedTime(scratch / "missing", DosDate(2024, 5, 17), DosTime(13, 45, 30)));
}

} // namespace
