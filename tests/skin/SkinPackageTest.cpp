// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/skin/TestDialog.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SkinFixture.h"
#include "zip/ZipReader.h"
#include "zip/ZipWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

using Answer = CUserDialogs::Answer;
using Buttons = CUserDialogs::Buttons;
using Icon = CUserDialogs::Icon;

const std::string kRetry = "The central directory was not found. If you're opening a multi-disk archive, make sure "
                           "you have inserted the last disk. Retry?";

// The dialog with its archive reader in reach, for a small extraction limit.
class PackageDialog : public TestDialog {
public:
    using CSkinDialog::m_zip;
};

// A dialog whose questions a script answers, and a fresh folder to unpack into.
class PackageTest : public testing::Test {
protected:
    void Answer(std::deque<CUserDialogs::Answer> answers)
    {
        m_dialog.SetUserDialogs(std::make_unique<ScriptedDialogs>(std::move(answers), &m_shown));
    }
    void SetUp() override
    {
        Answer({});
        m_folder = m_dialog.NewWorkFolder();
        ASSERT_FALSE(m_folder.empty());
    }

    std::vector<std::string> ShownTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& shown : m_shown)
            texts.push_back(shown.text);
        return texts;
    }
    std::string Unpacked(const std::string& name) const
    {
        std::ifstream in(m_folder + "/" + name, std::ios::binary);
        return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<missing>";
    }

    SkinFixture m_files;
    PackageDialog m_dialog;
    std::string m_folder;
    std::vector<ScriptedDialogs::Shown> m_shown;
};

TEST_F(PackageTest, AGoodPackageUnpacksSilently)
{
    ZipWriter package;
    package.Add(ZipWriter::Entry::File("Skin.ini", "[Screen]\nMain=Back.bmp\n"));
    package.Add(ZipWriter::Entry::File("Art/Back.bmp", "pixels", 0));
    ZipWriter::WriteFile(m_files.Folder() + "Good.skn", package.Finish());

    m_dialog.ExtractPackage(m_files.Folder() + "Good.skn", m_folder);
    EXPECT_TRUE(m_shown.empty());
    EXPECT_EQ(Unpacked("Skin.ini"), "[Screen]\nMain=Back.bmp\n");
    EXPECT_EQ(Unpacked("Art/Back.bmp"), "pixels");
}

TEST_F(PackageTest, AMissingPackageCannotBeOpenedAndIsNotRetried)
{
    m_dialog.ExtractPackage(m_files.Folder() + "Nowhere.skn", m_folder);
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].text, "Open failed");
    EXPECT_EQ(m_shown[0].detail, m_files.Folder() + "Nowhere.skn: No such file or directory");
    EXPECT_EQ(m_shown[0].buttons, Buttons::Ok);
    EXPECT_EQ(m_shown[0].icon, Icon::Stop);
    EXPECT_TRUE(fs::is_empty(m_folder));
}

// A file without end record that starts as an archive may be a disk of a
// set whose last disk is missing: the user may put it in place and retry.
// One that does not is no archive at all, and is said to be none, once.
TEST_F(PackageTest, AFileWithoutEndRecordIsRetriedOnlyWhenItStartsAsAnArchive)
{
    const std::string path = m_files.Folder() + "Broken.skn";
    const std::string notZip = path + " is not a skin package (not a ZIP archive)";
    const struct {
        const char* name;
        std::string content;
        std::vector<std::string> shown;
    } cases[] = {
        { "empty", "", { notZip } },
        { "text", std::string(100, 'x'), { notZip } },
        { "a picture", "\x89PNG\r\n\x1a\n", { notZip } },
        { "a local header", std::string("PK\x03\x04 not really", 15), { kRetry, kRetry, kRetry, "Open failed" } },
        { "a split archive's first disk", std::string("PK\x07\x08PK\x03\x04", 8),
            { kRetry, kRetry, kRetry, "Open failed" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_shown.clear();
        m_files.WriteFile("Broken.skn", c.content);
        Answer({ Answer::Yes, Answer::Yes, Answer::No });
        EXPECT_FALSE(m_dialog.ExtractPackage(path, m_folder));
        EXPECT_EQ(ShownTexts(), c.shown);
        EXPECT_EQ(m_shown[0].buttons, c.shown.size() == 1 ? Buttons::Ok : Buttons::YesNo);
        EXPECT_EQ(m_shown[0].icon, Icon::Stop);
        EXPECT_TRUE(fs::is_empty(m_folder));
    }
}

TEST_F(PackageTest, ARetryCanSucceedOnceTheArchiveIsThere)
{
    // The user puts the right file in place before answering Yes.
    const std::string path = m_files.Folder() + "Late.skn";
    m_files.WriteFile("Late.skn", std::string("PK\x03\x04", 4));
    class FixingDialogs : public CUserDialogs {
    public:
        explicit FixingDialogs(std::string archive)
            : m_archive(std::move(archive))
        {
        }
        CUserDialogs::Answer MessageBox(std::string_view, Buttons, Icon, std::string_view) override
        {
            ZipWriter package;
            package.Add(ZipWriter::Entry::File("Skin.ini", "[Screen]\n"));
            ZipWriter::WriteFile(m_archive, package.Finish());
            ++asked;
            return CUserDialogs::Answer::Yes;
        }
        // The package's extraction asks for no file.
        std::optional<std::string> OpenFile(const FileRequest&) override { return std::nullopt; }
        std::vector<std::string> OpenFiles(const FileRequest&) override { return {}; }
        std::optional<std::string> SaveFile(const FileRequest&) override { return std::nullopt; }
        int asked = 0;

    private:
        std::string m_archive;
    };
    auto dialogs = std::make_unique<FixingDialogs>(path);
    FixingDialogs* asked = dialogs.get();
    m_dialog.SetUserDialogs(std::move(dialogs));
    m_dialog.ExtractPackage(path, m_folder);
    EXPECT_EQ(asked->asked, 1);
    EXPECT_EQ(Unpacked("Skin.ini"), "[Screen]\n");
}

TEST_F(PackageTest, ADamagedEntryStopsTheExtractionAndKeepsWhatCameBefore)
{
    ZipWriter package;
    package.Add(ZipWriter::Entry::File("Skin.ini", "[Screen]\n"));
    auto damaged = ZipWriter::Entry::File("Back.bmp", "damaged pixels", 0);
    damaged.crc = 0x12345678;
    package.Add(damaged);
    package.Add(ZipWriter::Entry::File("Icon.bmp", "icon"));
    ZipWriter::WriteFile(m_files.Folder() + "Damaged.skn", package.Finish());

    m_dialog.ExtractPackage(m_files.Folder() + "Damaged.skn", m_folder);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string> { "Extract failed" }));
    EXPECT_EQ(m_shown[0].icon, Icon::Stop);
    EXPECT_EQ(m_shown[0].detail, m_files.Folder() + "Damaged.skn: CRC mismatch");
    EXPECT_EQ(Unpacked("Skin.ini"), "[Screen]\n");
    EXPECT_EQ(Unpacked("Back.bmp"), "damaged pixels"); // a failed check keeps the data
    EXPECT_EQ(Unpacked("Icon.bmp"), "<missing>");

    // The reader is ready for the next package.
    m_shown.clear();
    ZipWriter good;
    good.Add(ZipWriter::Entry::File("Icon.bmp", "icon"));
    ZipWriter::WriteFile(m_files.Folder() + "Good.skn", good.Finish());
    m_dialog.ExtractPackage(m_files.Folder() + "Good.skn", m_folder);
    EXPECT_TRUE(m_shown.empty());
    EXPECT_EQ(Unpacked("Icon.bmp"), "icon");
}

TEST_F(PackageTest, EntriesThatCannotBeUnpackedAreSkippedQuietly)
{
    // An encrypted entry and one that climbs out of the folder are not
    // written; the entries after them are.
    ZipWriter package;
    auto secret = ZipWriter::Entry::File("secret.bmp", "x", 0);
    secret.flags = 1;
    package.Add(secret);
    package.Add(ZipWriter::Entry::File("../escape.bmp", "out"));
    package.Add(ZipWriter::Entry::File("Skin.ini", "[Screen]\n"));
    ZipWriter::WriteFile(m_files.Folder() + "Odd.skn", package.Finish());

    m_dialog.ExtractPackage(m_files.Folder() + "Odd.skn", m_folder);
    EXPECT_TRUE(m_shown.empty());
    EXPECT_EQ(Unpacked("secret.bmp"), "<missing>");
    EXPECT_FALSE(fs::exists(fs::path(m_folder).parent_path() / "escape.bmp"));
    EXPECT_EQ(Unpacked("Skin.ini"), "[Screen]\n");
}

TEST_F(PackageTest, WithoutAWorkFolderNothingIsUnpacked)
{
    ZipWriter package;
    package.Add(ZipWriter::Entry::File("Skin.ini", "[Screen]\n"));
    ZipWriter::WriteFile(m_files.Folder() + "Good.skn", package.Finish());
    m_dialog.ExtractPackage(m_files.Folder() + "Good.skn", "");
    EXPECT_EQ(ShownTexts(), (std::vector<std::string> { "Extract failed" }));
}

TEST_F(PackageTest, RemoveFolderTakesOnlyTheWorkFolder)
{
    ZipWriter package;
    auto locked = ZipWriter::Entry::File("Locked/ro.bmp", "x");
    locked.externalAttributes = 0x01; // read-only
    package.Add(locked);
    auto folder = ZipWriter::Entry::Folder("Sealed/");
    folder.versionMadeBy = 3 << 8;
    folder.externalAttributes = (040500u << 16) | 0x10; // a folder without write permission
    package.Add(folder);
    package.Add(ZipWriter::Entry::File("Sealed/inside.bmp", "x"));
    ZipWriter::WriteFile(m_files.Folder() + "Locked.skn", package.Finish());
    m_dialog.ExtractPackage(m_files.Folder() + "Locked.skn", m_folder);
    ASSERT_TRUE(m_shown.empty());

    m_files.WriteFile("Test/keep.txt", "mine");
    m_dialog.RemoveFolder(m_files.Folder() + "Test");
    m_dialog.RemoveFolder("Test");
    EXPECT_TRUE(fs::exists(m_files.Folder() + "Test/keep.txt"));

    m_dialog.RemoveFolder(m_folder);
    EXPECT_FALSE(fs::exists(m_folder));
}

// Java's jar and libarchive-based tools (Windows' tar among them) write
// folder entries without the DOS folder bit.
TEST_F(PackageTest, FoldersMarkedOnlyByNameOrUnixModeUnpack)
{
    ZipWriter package;
    package.Add(ZipWriter::Entry::File("META-INF/", "", 0));
    auto unixFolder = ZipWriter::Entry::File("Art", "", 0);
    unixFolder.versionMadeBy = 3 << 8;
    unixFolder.externalAttributes = 040755u << 16;
    package.Add(unixFolder);
    package.Add(ZipWriter::Entry::File("Art/Back.bmp", "pixels"));
    package.Add(ZipWriter::Entry::File("Skin.ini", "[Screen]\n"));
    ZipWriter::WriteFile(m_files.Folder() + "Jar.skn", package.Finish());

    m_dialog.ExtractPackage(m_files.Folder() + "Jar.skn", m_folder);
    EXPECT_TRUE(m_shown.empty());
    EXPECT_TRUE(fs::is_directory(m_folder + "/META-INF"));
    EXPECT_EQ(Unpacked("Art/Back.bmp"), "pixels");
    EXPECT_EQ(Unpacked("Skin.ini"), "[Screen]\n");
}

// Entries that name the work folder itself ask for everyone's access or for
// none; the folder stays private and usable while the skin is read.
TEST_F(PackageTest, TheWorkFolderStaysPrivate)
{
    ZipWriter package;
    for (const char* name : { "./", "/" }) {
        for (const std::uint32_t mode : { 040777u, 040000u }) {
            auto self = ZipWriter::Entry::Folder(name);
            self.versionMadeBy = 3 << 8;
            self.externalAttributes = mode << 16;
            package.Add(self);
        }
    }
    package.Add(ZipWriter::Entry::File("Skin.ini", "[Screen]\n"));
    ZipWriter::WriteFile(m_files.Folder() + "Self.skn", package.Finish());

    m_dialog.ExtractPackage(m_files.Folder() + "Self.skn", m_folder);
    EXPECT_TRUE(m_shown.empty());
    struct stat status { };
    ASSERT_EQ(::stat(m_folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0700u);
    EXPECT_EQ(Unpacked("Skin.ini"), "[Screen]\n");
}

// Archives that would write far more than any skin: entries sharing one
// deflate stream, or more data in all than the reader's limit (made small
// here). Extraction stops with a message and the work folder still goes.
TEST_F(PackageTest, AnArchiveThatWouldFillTheDiskStopsAndItsFolderIsRemoved)
{
    const std::string data(200000, 's');
    ZipWriter sharing;
    sharing.Add(ZipWriter::Entry::File("Skin.ini", "[Screen]\n"));
    sharing.Add(ZipWriter::Entry::File("a.bmp", data));
    for (const char* name : { "b.bmp", "c.bmp" }) {
        auto shared = ZipWriter::Entry::File(name, data);
        shared.sharesDataOf = 1;
        sharing.Add(shared);
    }
    ZipWriter large;
    large.Add(ZipWriter::Entry::File("Skin.ini", "[Screen]\n"));
    for (const char* name : { "a.bmp", "b.bmp", "c.bmp" })
        large.Add(ZipWriter::Entry::File(name, data));
    struct Package {
        const char* name;
        const ZipWriter* archive;
        std::uint64_t limit;
    };
    const Package packages[] = { { "Sharing.skn", &sharing, CZipReader::kMaxExtractedBytes },
        { "Large.skn", &large, 2 * data.size() + 100 } };

    for (const auto& [name, archive, limit] : packages) {
        SCOPED_TRACE(name);
        m_shown.clear();
        m_dialog.m_zip->SetExtractLimit(limit);
        const std::string folder = m_dialog.NewWorkFolder();
        ZipWriter::WriteFile(m_files.Folder() + name, archive->Finish());
        m_dialog.ExtractPackage(m_files.Folder() + name, folder);
        EXPECT_EQ(ShownTexts(), (std::vector<std::string> { "Extract failed" }));
        std::uint64_t written = 0;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder))
            written += file.is_regular_file() ? file.file_size() : 0;
        EXPECT_LE(written, limit);
        m_dialog.RemoveFolder(folder);
        EXPECT_FALSE(fs::exists(folder));
    }
}

// A name of 32,767 nested folders cannot be unpacked anywhere: it is
// skipped before a folder is made, and the rest of the package unpacks.
TEST_F(PackageTest, ANameBeyondThePathLimitIsSkipped)
{
    std::string deep;
    while (deep.size() < 65530)
        deep += "a/";
    ZipWriter package;
    package.Add(ZipWriter::Entry::File(deep + "x.bmp", "deep"));
    package.Add(ZipWriter::Entry::File("Skin.ini", "[Screen]\n"));
    ZipWriter::WriteFile(m_files.Folder() + "Deep.skn", package.Finish());

    m_dialog.ExtractPackage(m_files.Folder() + "Deep.skn", m_folder);
    EXPECT_TRUE(m_shown.empty());
    EXPECT_FALSE(fs::exists(m_folder + "/a"));
    EXPECT_EQ(Unpacked("Skin.ini"), "[Screen]\n");
    m_dialog.RemoveFolder(m_folder);
    EXPECT_FALSE(fs::exists(m_folder));
}

// A FIFO (which would block an ordinary open until someone writes to it)
// or a folder given as the package cannot be opened.
TEST_F(PackageTest, OnlyAFileCanBeAPackage)
{
    ASSERT_EQ(::mkfifo((m_files.Folder() + "Fifo.skn").c_str(), 0600), 0);
    fs::create_directory(m_files.Folder() + "Folder.skn");
    for (const char* name : { "Fifo.skn", "Folder.skn" }) {
        SCOPED_TRACE(name);
        m_shown.clear();
        m_dialog.ExtractPackage(m_files.Folder() + name, m_folder);
        EXPECT_EQ(ShownTexts(), (std::vector<std::string> { "Open failed" }));
        EXPECT_TRUE(fs::is_empty(m_folder));
    }
}

// A whole package load, as start-up and a skin switch run it: the skin
// comes from a work folder of its own, which is gone afterwards.
TEST_F(PackageTest, LoadPackageLoadsTheSkinAndRemovesItsWorkFolder)
{
    SkinFixture first, second;
    first.WriteBitmap("Back.bmp", SolidImage(90, 60, Qt::darkCyan, 5));
    first.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n[CONTROL]\nCONTROL=10,10,60,40\n");
    first.WritePackage("First.skn");
    second.WriteBitmap("BACK.BMP", SolidImage(70, 50, Qt::darkRed));
    second.WriteIni("[Screen]\nMain=back.bmp\n", "SKIN.INI");
    second.WritePackage("Second.skn");

    ASSERT_TRUE(m_dialog.LoadPackage(first.Folder() + "First.skn"));
    EXPECT_TRUE(m_shown.empty());
    EXPECT_EQ(m_dialog.size(), QSize(90, 60));
    EXPECT_EQ(m_dialog.mask(), QRegion(0, 0, 90, 60) - QRegion(0, 0, 5, 5));
    EXPECT_EQ(m_dialog.m_rcViewer, QRect(10, 10, 50, 30));
    EXPECT_EQ(g_strSkinFolder.back(), '/');
    EXPECT_FALSE(fs::exists(g_strSkinFolder));

    // Another package replaces it the same way, from another work folder.
    const std::string firstFolder = g_strSkinFolder;
    ASSERT_TRUE(m_dialog.LoadPackage(second.Folder() + "Second.skn"));
    EXPECT_EQ(m_dialog.size(), QSize(70, 50));
    EXPECT_NE(g_strSkinFolder, firstFolder);
    EXPECT_FALSE(fs::exists(g_strSkinFolder));
    EXPECT_TRUE(m_shown.empty());
}

// A package that cannot be shown loads nothing: the skin shown stays.
TEST_F(PackageTest, LoadPackageOfABrokenPackageKeepsTheSkinShown)
{
    SkinFixture shown;
    shown.WriteBitmap("Back.bmp", SolidImage(90, 60, Qt::darkCyan));
    shown.WriteIni("[Screen]\nMain=Back.bmp\n");
    shown.WritePackage("Shown.skn");
    ASSERT_TRUE(m_dialog.LoadPackage(shown.Folder() + "Shown.skn"));

    m_files.WriteFile("Empty.skn", "");
    ZipWriter noBackground;
    noBackground.Add(ZipWriter::Entry::File("Skin.ini", "[Screen]\nMain=Back.bmp\n"));
    ZipWriter::WriteFile(m_files.Folder() + "NoBack.skn", noBackground.Finish());
    for (const char* name : { "Empty.skn", "NoBack.skn" }) {
        SCOPED_TRACE(name);
        m_shown.clear();
        EXPECT_FALSE(m_dialog.LoadPackage(m_files.Folder() + name));
        EXPECT_EQ(m_shown.size(), 1u);
        EXPECT_EQ(m_dialog.size(), QSize(90, 60));
        EXPECT_TRUE(m_dialog.windowFlags() & Qt::FramelessWindowHint);
    }

    // A damaged entry after the description and background: what came
    // before it is loaded.
    ZipWriter::WriteFile(m_files.Folder() + "Damaged.skn", DamagedIconPackage());
    m_shown.clear();
    EXPECT_TRUE(m_dialog.LoadPackage(m_files.Folder() + "Damaged.skn"));
    EXPECT_EQ(ShownTexts(), (std::vector<std::string> { "Extract failed" }));
    EXPECT_EQ(m_dialog.size(), QSize(120, 90));
    EXPECT_FALSE(fs::exists(g_strSkinFolder));
}

// Without any usable skin the window is a plain framed one, and reads no
// file of the folder it happens to be started in.
TEST_F(PackageTest, NoSkinGivesThePlainWindow)
{
    SkinFixture current;
    current.WriteBitmap("dlgTaskNotifier.bmp", SolidImage(30, 20, Qt::red));
    current.WriteIni("[Screen]\nMain=dlgTaskNotifier.bmp\n");
    const fs::path previous = fs::current_path();
    fs::current_path(current.Folder());
    m_dialog.LoadNoSkin();
    fs::current_path(previous);
    EXPECT_FALSE(m_dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(m_dialog.size(), QSize(640, 480));
    EXPECT_EQ(m_dialog.m_arrButtons.GetSize(), 0);
    EXPECT_TRUE(m_dialog.Notifier().SkinArea().isEmpty()) << "the notifier took a picture from the current folder";
}

} // namespace
