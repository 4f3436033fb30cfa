// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckerSkin.h"
#include "ToolRun.h"

#include "zip/ZipWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

// The skin-check executable as an author runs it: its exit status and the
// lines it prints.

namespace {

namespace fs = std::filesystem;

// Runs the tool with `arguments`, its temporary folders made in
// `temporary`; stdout is kept, stderr dropped.
ToolRun RunTool(const std::vector<std::string>& arguments, const std::string& temporary = "")
{
    // TMPDIR is set only when a folder is given, so the tool's unpacked copies land where the test
    // can check they were removed.
    std::string command = temporary.empty() ? "" : "TMPDIR=" + ShellQuoted(temporary) + " ";
    command += ShellQuoted(SKIN_CHECK_PATH);
    for (const std::string& argument : arguments)
        command += " " + ShellQuoted(argument);
    return RunCommand(command + " 2>/dev/null");
}

// Runs the tool and keeps only what it says on its error stream.
ToolRun RunToolForErrors(const std::string& argument)
{
    // The order of redirections matters: 2>&1 first points stderr at the captured pipe, then
    // >/dev/null discards stdout, leaving only the error stream.
    return RunCommand(ShellQuoted(SKIN_CHECK_PATH) + " " + ShellQuoted(argument) + " 2>&1 >/dev/null");
}

// The skin as a package; `folder` puts every file into that folder of the
// archive, as zipping a skin's folder from outside it does.
void WritePackage(const CheckerSkin& skin, const fs::path& path, const std::string& descriptionName = "Skin.ini",
    const std::string& folder = "")
{
    // The description is stored as descriptionName, and every name is prefixed with folder.
    ZipWriter writer;
    for (const auto& [name, content] : skin.Files())
        writer.Add(ZipWriter::Entry::File(folder + (name == "Skin.ini" ? descriptionName : name), content));
    const std::vector<std::uint8_t> bytes = writer.Finish();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The button names gone.bmp, which no image provides, giving exactly one finding.
CheckerSkin BrokenSkin()
{
    CheckerSkin skin;
    skin.Set("BUTTONINFO", "1", "BUTTON_NEXT,gone.bmp,160,10,176,26,Next,FALSE");
    return skin;
}

// The whole expected report: section, key, field and the missing file, on one line.
constexpr const char* kBrokenSkinReport = "[BUTTONINFO] 1, file: \"gone.bmp\" is missing\n";

class SkinCheckTool : public testing::Test {
protected:
    // Every path lies in the fixture's own temporary folder, which QTemporaryDir removes when the
    // fixture is destroyed.
    fs::path Path(const std::string& name) const { return fs::path(m_folder.path().toStdString()) / name; }

    QTemporaryDir m_folder;
};

TEST_F(SkinCheckTool, CleanFolderExitsZeroSilently)
{
    CheckerSkin().WriteTo(Path("clean"));
    const ToolRun run = RunTool({ Path("clean").string() });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "");
}

TEST_F(SkinCheckTool, FindingsExitOneWithALineEach)
{
    BrokenSkin().WriteTo(Path("broken"));
    // The skin's folder and its Skin.ini path must give the same report.
    for (const fs::path& skin : { Path("broken"), Path("broken") / "Skin.ini" }) {
        const ToolRun run = RunTool({ skin.string() });
        EXPECT_EQ(run.status, 1) << skin;
        EXPECT_EQ(run.output, kBrokenSkinReport) << skin;
    }
}

TEST_F(SkinCheckTool, PackagesAreUnpackedIntoAFolderThatGoesAway)
{
    const fs::path temporary = Path("tmp");
    fs::create_directories(temporary);
    // The clean package names its description in upper case and uses the .skn extension, and must
    // still pass.
    WritePackage(CheckerSkin(), Path("Clean.skn"), "SKIN.INI");
    WritePackage(BrokenSkin(), Path("Broken.zip"));

    const ToolRun clean = RunTool({ Path("Clean.skn").string() }, temporary.string());
    EXPECT_EQ(clean.status, 0) << clean.output;
    const ToolRun broken = RunTool({ Path("Broken.zip").string() }, temporary.string());
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.output, kBrokenSkinReport);
    // Both runs must have removed their unpacked copies from the temporary folder.
    EXPECT_TRUE(fs::is_empty(temporary)) << "a work folder was left behind";
}

// The package checked is the skin the viewer would show: from the folder
// it was zipped in, its file names as Windows reads them.
TEST_F(SkinCheckTool, PackagesAreReadAsTheViewerReadsThem)
{
    CheckerSkin blank;
    // The file field ends in a space, and the package puts everything under MySkin/; the check
    // must still find button.bmp and report nothing.
    blank.Set("BUTTONINFO", "1", "BUTTON_NEXT,button.bmp ,160,10,176,26,Next page,FALSE");
    WritePackage(blank, Path("Zipped.zip"), "Skin.ini", "MySkin/");
    const ToolRun run = RunTool({ Path("Zipped.zip").string() });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "");
}

TEST_F(SkinCheckTool, UnreadableSkinsExitTwo)
{
    // An archive made of plain text, and a package of zero bytes.
    std::ofstream(Path("text.zip")) << "no archive";
    std::ofstream(Path("empty.skn"));
    fs::create_directories(Path("no-description"));
    std::ofstream(Path("no-description") / "back.bmp") << "BM";
    ZipWriter writer;
    writer.Add(ZipWriter::Entry::File("readme.txt", "no skin"));
    const std::vector<std::uint8_t> bytes = writer.Finish();
    std::ofstream(Path("nodescription.zip"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    const fs::path temporary = Path("tmp");
    fs::create_directories(temporary);
    // A named pipe with a .zip name; the test stops if it cannot be made. absent.zip is never
    // created.
    ASSERT_EQ(mkfifo(Path("pipe.zip").c_str(), 0600), 0);
    for (const char* name :
        { "text.zip", "empty.skn", "absent.zip", "no-description", "nodescription.zip", "pipe.zip" }) {
        const ToolRun run = RunTool({ Path(name).string() }, temporary.string());
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_EQ(run.output, "") << name;
    }
    EXPECT_TRUE(fs::is_empty(temporary)) << "a work folder was left behind";
}

TEST_F(SkinCheckTool, AnUnreadablePackageSaysWhy)
{
    ZipWriter bzip2;
    // The entry is marked with compression method 12, which the expected message calls bzip2.
    bzip2.Add(ZipWriter::Entry::File("Skin.ini", "[Screen]\n", 12));
    ZipWriter::WriteFile(Path("bzip2.zip").string(), bzip2.Finish());
    ZipWriter onlyPicture;
    onlyPicture.Add(ZipWriter::Entry::File("picture.png", "png"));
    ZipWriter::WriteFile(Path("picture.zip").string(), onlyPicture.Finish());
    const struct {
        const char* name;
        std::string says;
    } cases[] = {
        { "bzip2.zip", "\"Skin.ini\" uses unsupported compression method 12 (bzip2)" },
        { "picture.zip", Path("picture.zip").string() + " holds no Skin.ini" },
    };
    for (const auto& c : cases) {
        const ToolRun run = RunToolForErrors(Path(c.name).string());
        EXPECT_EQ(run.status, 2) << c.name;
        // Only a substring is matched, so the message may carry more text around it.
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

TEST_F(SkinCheckTool, UsageOnHelpAndOnWrongArguments)
{
    // --help exits 0 and prints its usage on stdout, which RunTool keeps.
    const ToolRun help = RunTool({ "--help" });
    EXPECT_EQ(help.status, 0);
    // It names itself as it is installed.
    EXPECT_NE(help.output.find("Usage: skinview-skin-check PACKAGE_OR_FOLDER"), std::string::npos) << help.output;

    CheckerSkin().WriteTo(Path("clean"));
    // No argument, two arguments or an empty argument each exit 2 and leave stdout empty.
    for (const std::vector<std::string>& arguments :
        { std::vector<std::string> {}, { Path("clean").string(), Path("clean").string() }, { "" } }) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 2) << arguments.size() << " arguments";
        EXPECT_EQ(run.output, "") << "the usage goes to the error stream";
    }
}

} // namespace
