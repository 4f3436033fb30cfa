// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/description/SkinPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A scratch folder with a few files, made fresh for each test.
class SkinFolder : public testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::path(testing::TempDir()) / ("skinpath-" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "Buttons" / "Big");
        Touch("Back.bmp");
        Touch("Buttons/Big/Play.BMP");
    }
    void TearDown() override { fs::remove_all(m_root); }

    void Touch(const std::string& relative) { std::ofstream(m_root / relative) << "x"; }
    std::string Folder() const { return m_root.string() + "/"; }

    fs::path m_root;
};

TEST(GetPathFolder, AbsoluteFolderWithOneTrailingSlash)
{
    const std::string cwd = fs::current_path().string();
    EXPECT_EQ(GetPathFolder("Test/Skin.ini"), cwd + "/Test/");
    EXPECT_EQ(GetPathFolder("Skin.ini"), cwd + "/");
    EXPECT_EQ(GetPathFolder("Test/"), cwd + "/Test/");
    EXPECT_EQ(GetPathFolder("./Test/../Skins/Skin.ini"), cwd + "/Skins/");
    EXPECT_EQ(GetPathFolder("/skins/Purple/Skin.ini"), "/skins/Purple/");
    EXPECT_EQ(GetPathFolder("/Skin.ini"), "/");
}

TEST(GetPathFolder, FolderNamedLikeTheFileKeepsItsName)
{
    // Only the last component is the file name, wherever else its text occurs.
    EXPECT_EQ(GetPathFolder("/data/a.ini/x/a.ini"), "/data/a.ini/x/");
    EXPECT_EQ(GetPathFolder("/srv/skin/s"), "/srv/skin/");
}

TEST_F(SkinFolder, ExactNameIsTakenAsWritten)
{
    EXPECT_EQ(ResolveSkinFile(Folder(), "Back.bmp"), Folder() + "Back.bmp");
}

TEST_F(SkinFolder, WindowsNamesFindTheirFiles)
{
    const std::string play = (m_root / "Buttons/Big/Play.BMP").string();
    EXPECT_EQ(ResolveSkinFile(Folder(), "Buttons\\Big\\Play.BMP"), play);
    EXPECT_EQ(ResolveSkinFile(Folder(), "buttons\\BIG\\play.bmp"), play);
    EXPECT_EQ(ResolveSkinFile(Folder(), "BACK.bmp"), (m_root / "Back.bmp").string());
}

TEST_F(SkinFolder, MissingFileIsGivenAsWritten)
{
    EXPECT_EQ(ResolveSkinFile(Folder(), "Buttons\\Small\\Play.bmp"), Folder() + "Buttons/Small/Play.bmp");
    EXPECT_EQ(ResolveSkinFile(Folder(), "none.bmp"), Folder() + "none.bmp");
    // An empty field names the folder itself, which no bitmap load accepts.
    EXPECT_EQ(ResolveSkinFile(Folder(), ""), Folder());
}

// Windows drops the blanks and dots at the end of a file's name and one dot
// at the end of a folder's, so skins written there name files so.
TEST_F(SkinFolder, TrailingBlanksAndDotsAreDroppedAsWindowsDoes)
{
    const std::string back = Folder() + "Back.bmp";
    const std::string play = (m_root / "Buttons/Big/Play.BMP").string();
    const struct {
        const char* field;
        std::string found;
    } cases[] = {
        { "Back.bmp ", back }, { "Back.bmp. . ", back }, { "Back.bmp...", back }, { "Buttons.\\Big\\Play.bmp ", play },
        { "Buttons\\Big.\\play.BMP.", play },
        { " Back.bmp", Folder() + " Back.bmp" }, // leading blanks are part of the name
        { "Buttons..\\Big\\Play.bmp", Folder() + "Buttons../Big/Play.bmp" }, // only a single dot leaves a folder's name
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveSkinFile(Folder(), c.field), c.found) << "[" << c.field << "]";
}

// Where an unpacked package keeps its description: at the top, or in the
// one folder a skin was zipped in.
TEST_F(SkinFolder, TheDescriptionIsFoundAtTheTopOrInTheOneFolderHoldingIt)
{
    EXPECT_EQ(FindSkinDescription(Folder()), "") << "no Skin.ini anywhere";
    Touch("Buttons/SKIN.INI");
    fs::create_directories(m_root / "__MACOSX" / "Buttons");
    Touch("__MACOSX/Buttons/._Skin.ini");
    EXPECT_EQ(FindSkinDescription(Folder()), (m_root / "Buttons/SKIN.INI").string());
    fs::create_directories(m_root / "Other");
    Touch("Other/Skin.ini");
    EXPECT_EQ(FindSkinDescription(Folder()), "") << "two folders: which skin is meant cannot be told";
    Touch("skin.ini");
    EXPECT_EQ(FindSkinDescription(Folder()), (m_root / "skin.ini").string()) << "the top one wins";
    fs::remove(m_root / "skin.ini");
    fs::create_directories(m_root / "Third" / "Skin.ini");
    fs::remove_all(m_root / "Other");
    EXPECT_EQ(FindSkinDescription(Folder()), (m_root / "Buttons/SKIN.INI").string())
        << "a folder named Skin.ini is no description";
}

// A skin folder beside a folder of someone else's files, with symbolic
// links from the one into the other.
class ConfinedSkin : public testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::path(testing::TempDir()) / ("skinconfine-" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "outside");
        fs::create_directories(m_root / "skin" / "Sub");
        for (const char* file : { "outside/x.bmp", "skin/Back.bmp", "skin/Sub/a.bmp" })
            std::ofstream(m_root / file) << "x";
        fs::create_directory_symlink("../outside", m_root / "skin" / "OutLink");
        fs::create_symlink("../outside/x.bmp", m_root / "skin" / "out.bmp");
        fs::create_symlink((m_root / "outside" / "x.bmp").string(), m_root / "skin" / "abs.bmp");
        fs::create_symlink("Sub/a.bmp", m_root / "skin" / "in.bmp");
        fs::create_directory_symlink("..", m_root / "skin" / "Up");
    }
    void TearDown() override { fs::remove_all(m_root); }

    std::string Skin() const { return (m_root / "skin").string() + "/"; }

    fs::path m_root;
};

struct ConfineCase {
    const char* name;
    const char* field;
    const char* inside; // the file found, relative to the skin; "" when the field leads out
};

class ConfinedField : public ConfinedSkin, public testing::WithParamInterface<ConfineCase> { };

TEST_P(ConfinedField, StaysInTheSkinFolder)
{
    const ConfineCase& c = GetParam();
    EXPECT_EQ(ResolveSkinFile(Skin(), c.field), *c.inside ? Skin() + c.inside : "");
}

const ConfineCase kConfineCases[] = {
    { "climbing_back_inside", "Sub\\..\\Back.bmp", "Back.bmp" },
    { "climbing_back_in_any_case", "sub\\..\\BACK.BMP", "Back.bmp" },
    { "dots_in_between", ".\\Sub\\.\\a.bmp", "Sub/a.bmp" },
    { "link_that_stays_inside", "IN.bmp", "in.bmp" },
    { "missing_inside", "Sub\\..\\none.bmp", "none.bmp" },
    { "one_level_out", "..\\outside\\x.bmp", "" },
    { "far_out", "..\\..\\..\\..\\..\\..\\tmp\\x.bmp", "" },
    { "out_and_back_in", "..\\skin\\Back.bmp", "" },
    { "out_from_a_subfolder", "Sub\\..\\..\\outside\\x.bmp", "" },
    { "out_with_slashes", "../outside/x.bmp", "" },
    { "missing_outside", "..\\outside\\none.bmp", "" },
    { "rooted_windows_path", "\\outside\\x.bmp", "" },
    { "rooted_path", "/etc/passwd", "" },
    { "link_to_a_file_outside", "out.bmp", "" },
    { "absolute_link_to_a_file_outside", "Abs.BMP", "" },
    { "through_a_folder_link_outside", "OutLink\\x.bmp", "" },
    { "through_a_folder_link_in_any_case", "outlink\\X.BMP", "" },
    { "missing_through_a_folder_link_outside", "OutLink\\none.bmp", "" },
    { "link_to_the_parent", "Up\\outside\\x.bmp", "" },
};

INSTANTIATE_TEST_SUITE_P(Fields, ConfinedField, testing::ValuesIn(kConfineCases),
    [](const testing::TestParamInfo<ConfineCase>& row) { return std::string(row.param.name); });

// One object for a whole skin load lists each folder once: the listings it
// keeps must answer every field as a fresh lookup does, in any order.
TEST_F(ConfinedSkin, OneFolderObjectAnswersEveryFieldAlike)
{
    CSkinFolder skin(Skin());
    for (int pass = 0; pass < 2; ++pass) {
        for (const ConfineCase& c : kConfineCases)
            EXPECT_EQ(skin.Resolve(c.field), *c.inside ? Skin() + c.inside : "") << c.name << ", pass " << pass;
    }
}

TEST_F(ConfinedSkin, AbsolutePathIntoAnotherFolderLeadsOut)
{
    EXPECT_EQ(ResolveSkinFile(Skin(), (m_root / "outside" / "x.bmp").string()), "");
    // Even an absolute path to a file of the skin itself: fields are relative.
    EXPECT_EQ(ResolveSkinFile(Skin(), Skin() + "Back.bmp"), "");
}

} // namespace
