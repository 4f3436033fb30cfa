// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Label.h"
#include "controls/SkinButton.h"
#include "controls/SkinCheckBox.h"
#include "controls/SkinOptionButton.h"
#include "controls/SkinSlider.h"
#include "tests/skin/TestDialog.h"
#include "tests/support/SkinFixture.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <filesystem>
#include <fstream>

namespace {

// kBlue is the body of most backgrounds; kGreen marks a corner square or a second skin.
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);

TEST(LoadSkin, BackgroundOnlyGivesAShapedWindowOfItsSize)
{
    SkinFixture skin;
    // The expected mask below takes out the bitmap's 5 x 5 corner square, which is cut by the
    // transparent colour 0xFF00FF.
    skin.WriteBitmap("Back.bmp", SolidImage(100, 50, kBlue, 5));
    skin.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n");
    TestDialog dialog;
    dialog.LoadFrom(skin.IniPath());

    EXPECT_EQ(dialog.size(), QSize(100, 50));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    const QRegion expected = QRegion(0, 0, 100, 50) - QRegion(0, 0, 5, 5);
    EXPECT_EQ(dialog.m_rgnWindow, expected);
    EXPECT_EQ(dialog.mask(), expected);
    EXPECT_TRUE(dialog.m_arrButtons.IsEmpty());
    EXPECT_TRUE(dialog.m_arrLabels.IsEmpty());
    // The copy handed out equals the loaded background once both are in RGB32.
    EXPECT_EQ(dialog.BackgroundCopy().toImage().convertToFormat(QImage::Format_RGB32), dialog.m_bmpBackground);
}

TEST(LoadSkin, ControlsAreGivenTheBackgroundBeneathThem)
{
    SkinFixture skin;
    skin.WriteBitmap("Back.bmp", SolidImage(40, 30, kBlue, 10, kGreen));
    skin.WriteIni("[Screen]\nMain=Back.bmp\n");
    TestDialog dialog;
    dialog.LoadFrom(skin.IniPath());
    // Pixel (4, 4) of the cut is background (9, 9), the last pixel of the 10 x 10 green corner;
    // (5, 5) is background (10, 10), just past it.
    const QImage beneath = dialog.BackgroundUnder(QRect(5, 5, 10, 10)).toImage();
    ASSERT_EQ(beneath.size(), QSize(10, 10));
    EXPECT_EQ(beneath.pixelColor(4, 4), kGreen);
    EXPECT_EQ(beneath.pixelColor(5, 5), kBlue);
}

TEST(LoadSkin, WithoutTransparentColourTheWindowIsItsRectangle)
{
    SkinFixture skin;
    skin.WriteBitmap("Back.bmp", SolidImage(30, 20, Qt::white, 5));
    skin.WriteIni("[Screen]\nMain=Back.bmp\n");
    TestDialog dialog;
    dialog.LoadFrom(skin.IniPath());
    // No [TRANSPARENT] section, so the corner square stays and the mask is the full 30 x 20
    // rectangle.
    EXPECT_EQ(dialog.mask(), QRegion(0, 0, 30, 20));
}

TEST(LoadSkin, MissingBackgroundGivesAPlainFramedWindow)
{
    // A missing file, an empty value and an empty description all leave the dialog without a
    // background.
    for (const char* ini : { "[Screen]\nMain=none.bmp\n", "[Screen]\nMain=\n", "" }) {
        SkinFixture skin;
        skin.WriteIni(ini);
        TestDialog dialog;
        dialog.LoadFrom(skin.IniPath());
        // Then the window keeps its frame, has no mask and is at least 320 x 240.
        EXPECT_FALSE(dialog.windowFlags() & Qt::FramelessWindowHint) << ini;
        EXPECT_TRUE(dialog.mask().isEmpty()) << ini;
        EXPECT_GE(dialog.width(), 320) << ini;
        EXPECT_GE(dialog.height(), 240) << ini;
    }
}

TEST(LoadSkin, ABrokenSkinAfterAGoodOneFramesTheWindowAgain)
{
    SkinFixture good, broken;
    good.WriteBitmap("Back.bmp", SolidImage(60, 40, kBlue, 4));
    good.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n");
    broken.WriteIni("[Screen]\nMain=gone.bmp\n");
    TestDialog dialog;
    dialog.LoadFrom(good.IniPath());
    // The failed load clears the frameless flag and the mask that the good one set; loading the
    // good skin again sets both back.
    dialog.LoadFrom(broken.IniPath());
    EXPECT_FALSE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(dialog.mask().isEmpty());
    dialog.LoadFrom(good.IniPath());
    EXPECT_EQ(dialog.size(), QSize(60, 40));
    EXPECT_EQ(dialog.mask(), QRegion(0, 0, 60, 40) - QRegion(0, 0, 4, 4));
}

TEST(LoadSkin, SkinWithoutTheKeysKeepsTheEarlierValues)
{
    SkinFixture first, second;
    first.WriteBitmap("Back.bmp", SolidImage(80, 60, kBlue, 6));
    first.WriteBitmap("Icon.bmp", SolidImage(8, 8, Qt::red));
    first.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n"
                   "[CONTROL]\nCONTROL=10,20,70,50\n[ICON]\nICON=Icon.bmp,2,3,10,11\n");
    second.WriteBitmap("Back.bmp", SolidImage(80, 60, kGreen, 6));
    // The second description has empty COLOR and CONTROL values and no [ICON] section, over a new
    // background with the same 6 x 6 corner.
    second.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=\n[CONTROL]\nCONTROL=\n");

    TestDialog dialog;
    dialog.LoadFrom(first.IniPath());
    const QImage icon = dialog.m_bmpIcon;
    dialog.LoadFrom(second.IniPath());

    // Each value is still the first skin's: CONTROL's numbers are left, top, right and bottom, so
    // 10,20,70,50 gives 60 x 30, and ICON's 2,3,10,11 gives 8 x 8.
    EXPECT_EQ(dialog.m_crTransparent, MakeColorRef(255, 0, 255));
    EXPECT_EQ(dialog.m_rcViewer, QRect(10, 20, 60, 30));
    EXPECT_EQ(dialog.m_rcIcon, QRect(2, 3, 8, 8));
    EXPECT_EQ(dialog.m_bmpIcon, icon);
    // The kept colour still cuts the new background.
    EXPECT_EQ(dialog.mask(), QRegion(0, 0, 80, 60) - QRegion(0, 0, 6, 6));
    // The background itself is the second skin's.
    EXPECT_EQ(dialog.m_bmpBackground.pixelColor(40, 30), kGreen);
}

TEST(LoadSkin, TheNewTransparentColourCutsTheNewBackground)
{
    // The colour is read before the shape is cut: a skin that changes it
    // is shaped by its own colour, not the previous skin's.
    SkinFixture first, second;
    // The first corner is magenta, cut by 0xFF00FF as 4 x 4; the second is a 9 x 9 green square,
    // which only 0x00FF00 can cut.
    first.WriteBitmap("Back.bmp", SolidImage(40, 40, kBlue, 4, Qt::magenta));
    first.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n");
    second.WriteBitmap("Back.bmp", SolidImage(40, 40, kBlue, 9, kGreen));
    second.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0x00FF00\n");
    TestDialog dialog;
    dialog.LoadFrom(first.IniPath());
    dialog.LoadFrom(second.IniPath());
    EXPECT_EQ(dialog.mask(), QRegion(0, 0, 40, 40) - QRegion(0, 0, 9, 9));
}

TEST(LoadSkin, ReadsRectanglesAndWindowsFileNames)
{
    SkinFixture skin;
    skin.WriteBitmap("Art/Back.bmp", SolidImage(50, 50, kBlue));
    skin.WriteBitmap("Art/Small/Icon.BMP", SolidImage(6, 6, Qt::red, 2));
    // Lower-case section and key, spaces around '=' and after commas, CRLF endings, and backslash
    // paths in letter cases the files on disk do not have.
    skin.WriteIni("[screen]\r\nmain = art\\back.bmp\r\n[TRANSPARENT]\r\nCOLOR=0xFF00FF\r\n"
                  "[CONTROL]\r\nCONTROL=5, 6, 45, 36\r\n[ICON]\r\nICON=Art\\small\\icon.bmp,20,21,26,27\r\n");
    TestDialog dialog;
    dialog.LoadFrom(skin.IniPath());
    ASSERT_FALSE(dialog.m_bmpBackground.isNull());
    ASSERT_FALSE(dialog.m_bmpIcon.isNull());
    // 5,6,45,36 as left, top, right and bottom gives 40 x 30 at (5, 6).
    EXPECT_EQ(dialog.m_rcViewer, QRect(5, 6, 40, 30));

    // The icon is drawn over the background with its key pixels left out.
    QImage shown(dialog.size(), QImage::Format_RGB32);
    dialog.render(&shown);
    // The icon covers (20, 21) to (26, 27); its 2 x 2 corner at (20, 21) is cut by the transparent
    // colour so the background shows, (23, 24) is icon red, and (30, 30) lies outside it.
    EXPECT_EQ(shown.pixelColor(20, 21), kBlue);
    EXPECT_EQ(shown.pixelColor(23, 24), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(30, 30), kBlue);
}

TEST(LoadSkin, TheDescriptionIsFoundInAnyLetterCase)
{
    // The description is stored under each name and asked for as Skin.ini every time.
    for (const char* stored : { "SKIN.INI", "skin.ini", "Skin.INI" }) {
        SkinFixture skin;
        skin.WriteBitmap("Back.bmp", SolidImage(30, 20, kBlue, 3));
        skin.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n", stored);
        TestDialog dialog;
        dialog.LoadFrom(skin.IniPath("Skin.ini"));
        EXPECT_EQ(dialog.size(), QSize(30, 20)) << stored;
        EXPECT_EQ(dialog.m_rgnWindow, QRegion(0, 0, 30, 20) - QRegion(0, 0, 3, 3)) << stored;
    }
}

// Files that a field names outside the skin folder read as missing files:
// the background, the icon, whatever they would have shown.
TEST(LoadSkin, FilesOutsideTheSkinFolderReadAsMissing)
{
    SkinFixture outside;
    outside.WriteBitmap("Back.bmp", SolidImage(40, 30, kGreen));
    outside.WriteBitmap("Icon.bmp", SolidImage(8, 8, Qt::red));
    // The skin folder sits inside the folder holding the outside files, so '..' from it reaches
    // them.
    const std::string skinFolder = outside.Folder() + "skin/";
    std::filesystem::create_directories(skinFolder);
    // A link inside the skin folder that points at the outside icon.
    std::filesystem::create_symlink(outside.Folder() + "Icon.bmp", skinFolder + "Icon.bmp");

    const struct {
        const char* description;
        const char* what;
    } cases[] = {
        { "[Screen]\nMain=..\\Back.bmp\n", "climbing out" },
        { "[Screen]\nMain=Sub\\..\\..\\Back.bmp\n", "climbing out from a subfolder" },
        { "[ICON]\nICON=Icon.bmp,0,0,8,8\n", "a link to a file outside" },
        { "[ICON]\nICON=..\\ICON.BMP,0,0,8,8\n", "climbing out in another letter case" },
    };
    for (const auto& c : cases) {
        // Each case rewrites the description and loads it into a fresh dialog.
        std::ofstream(skinFolder + "Skin.ini") << c.description;
        TestDialog dialog;
        dialog.LoadFrom(skinFolder + "Skin.ini");
        // Each case names only one of the two files, and both must come out null.
        EXPECT_TRUE(dialog.m_bmpBackground.isNull()) << c.what;
        EXPECT_TRUE(dialog.m_bmpIcon.isNull()) << c.what;
    }
    // An absolute field, to the very file that is there.
    std::ofstream(skinFolder + "Skin.ini") << "[Screen]\nMain=" << outside.Folder() << "Back.bmp\n";
    TestDialog dialog;
    dialog.LoadFrom(skinFolder + "Skin.ini");
    // The named file exists, yet it lies outside the skin folder, so no background is loaded.
    EXPECT_TRUE(dialog.m_bmpBackground.isNull());
}

TEST(LoadSkin, AnInvertedRectangleBecomesEmpty)
{
    SkinFixture skin;
    skin.WriteIni("[CONTROL]\nCONTROL=50,50,10,10\n");
    TestDialog dialog;
    dialog.LoadFrom(skin.IniPath());
    // 50,50,10,10 puts right and bottom before left and top; the top-left is kept and the size
    // becomes empty.
    EXPECT_EQ(dialog.m_rcViewer.topLeft(), QPoint(50, 50));
    EXPECT_TRUE(dialog.m_rcViewer.isEmpty());
}

// A control built as the section readers build theirs: created by its list,
// its reports connected to the dialog.
template<class Control>
Control* AddControl(CSkinList<Control>& list, TestDialog& dialog, const std::string& name, int index)
{
    // Emplace passes the dialog to the control's constructor and returns the new control.
    Control* control = list.Emplace(&dialog);
    control->m_strName = name;
    control->m_nIndex = index;
    // Checked at compile time: control types without a matching ConnectReports are added
    // unconnected.
    if constexpr (requires { dialog.ConnectReports(*control); })
        dialog.ConnectReports(*control);
    return control;
}

TEST(Reports, IndexesBecomeNames)
{
    TestDialog dialog;
    AddControl(dialog.m_arrButtons, dialog, "BUTTON_OPEN", 0);
    AddControl(dialog.m_arrButtons, dialog, "BUTTON_NEXT", 1);
    AddControl(dialog.m_arrSliders, dialog, "SLIDER_PROGRESS", 0);
    AddControl(dialog.m_arrCheckBoxes, dialog, "CHECK_LOOP", 0);

    // Each report carries an index, which is looked up among the controls' m_nIndex and logged by
    // name; indexes with no control are dropped, and check clicks leave no entry in calls.
    dialog.OnButtonClicked(1);
    dialog.OnButtonClicked(0);
    dialog.OnButtonClicked(2); // no such button: dropped
    dialog.OnButtonClicked(-1);
    // Slider reports also carry the value, which is logged after the name.
    dialog.OnSliderMoved(0, 3725);
    dialog.OnSliderMoved(1, 5);
    dialog.OnCheckClicked(0);
    dialog.OnCheckClicked(7);
    EXPECT_EQ(dialog.calls,
        (std::vector<std::string> { "button BUTTON_NEXT", "button BUTTON_OPEN", "slider SLIDER_PROGRESS 3725" }));
}

TEST(Reports, TheControlsSignalsReachTheNameHooks)
{
    TestDialog dialog;
    // Each placed control gets its own 20 x 20 spot, so mouseClick, which aims at the centre, hits
    // it.
    const auto place = [](QWidget* control, int left) {
        control->setGeometry(left, 0, 20, 20);
        return control;
    };
    QWidget* next = place(AddControl(dialog.m_arrButtons, dialog, "BUTTON_NEXT", 0), 0);
    QWidget* optionA = place(AddControl(dialog.m_arrOptionButtons, dialog, "OPTION_A", 0), 20);
    auto* optionB = AddControl(dialog.m_arrOptionButtons, dialog, "OPTION_B", 1);
    optionB->m_bChecked = true;
    auto* check = AddControl(dialog.m_arrCheckBoxes, dialog, "CHECK_LOOP", 0);
    place(check, 40);
    auto* slider = AddControl(dialog.m_arrSliders, dialog, "SLIDER_PROGRESS", 0);

    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(optionA, Qt::LeftButton);
    QTest::mouseClick(check, Qt::LeftButton);
    // The slider is not placed; its signal is emitted directly with index 0 and value 42.
    emit slider->moved(0, 42);
    EXPECT_EQ(dialog.calls,
        (std::vector<std::string> { "button BUTTON_NEXT", "option OPTION_A", "slider SLIDER_PROGRESS 42" }));
    // Clicking OPTION_A cleared OPTION_B's check, and the click turned the check box on.
    EXPECT_FALSE(optionB->m_bChecked);
    EXPECT_TRUE(check->m_bChecked);
}

TEST(Reports, ASkinWithGapsStillNamesTheSender)
{
    // Keys 1 and 3 of a section: the second button sits at position 1 and
    // reports index 2.
    TestDialog dialog;
    AddControl(dialog.m_arrButtons, dialog, "BUTTON_A", 0);
    AddControl(dialog.m_arrButtons, dialog, "BUTTON_C", 2);
    // Index 2 finds BUTTON_C at position 1; index 1 matches no m_nIndex and is dropped, though
    // position 1 exists.
    dialog.OnButtonClicked(2);
    dialog.OnButtonClicked(1);
    EXPECT_EQ(dialog.calls, (std::vector<std::string> { "button BUTTON_C" }));
}

TEST(Reports, OptionClickUnchecksTheGroupButNotTheUngroupedOne)
{
    TestDialog dialog;
    auto* a = AddControl(dialog.m_arrOptionButtons, dialog, "OPTION_A", 0);
    auto* b = AddControl(dialog.m_arrOptionButtons, dialog, "OPTION_B", 1);
    auto* audio = AddControl(dialog.m_arrOptionButtons, dialog, "OPTION_AUDIOSTREAM1", 2);
    for (auto* option : { a, b, audio })
        option->m_bChecked = true;

    // Clicking OPTION_B unchecks OPTION_A but leaves OPTION_AUDIOSTREAM1 checked.
    dialog.OnOptionClicked(1);
    EXPECT_FALSE(a->m_bChecked);
    EXPECT_TRUE(b->m_bChecked);
    EXPECT_TRUE(audio->m_bChecked);

    a->m_bChecked = true;
    // Clicking OPTION_AUDIOSTREAM1 unchecks both OPTION_A and OPTION_B and keeps its own check.
    dialog.OnOptionClicked(2);
    EXPECT_FALSE(a->m_bChecked);
    EXPECT_FALSE(b->m_bChecked);
    EXPECT_TRUE(audio->m_bChecked);
    EXPECT_EQ(dialog.calls, (std::vector<std::string> { "option OPTION_B", "option OPTION_AUDIOSTREAM1" }));
}

TEST(FindByName, FirstExactMatchOfItsOwnList)
{
    TestDialog dialog;
    auto* progress = AddControl(dialog.m_arrSliders, dialog, "SLIDER_PROGRESS", 0);
    AddControl(dialog.m_arrSliders, dialog, "SLIDER_PROGRESS", 1);
    auto* time = AddControl(dialog.m_arrLabels, dialog, "LABEL_TIME", 0);
    // Five buttons at positions 0 to 4, each with the matching index.
    for (int i = 0; i < 5; ++i)
        AddControl(dialog.m_arrButtons, dialog, "BUTTON_" + std::to_string(i), i);

    // The first of two equal names wins; each Find looks only in its own list and matches letter
    // case exactly.
    EXPECT_EQ(dialog.FindSlider("SLIDER_PROGRESS"), progress);
    EXPECT_EQ(dialog.FindLabel("LABEL_TIME"), time);
    EXPECT_EQ(dialog.FindButton("BUTTON_3"), dialog.m_arrButtons.GetAt(3));
    EXPECT_EQ(dialog.FindSlider("BUTTON_3"), nullptr);
    EXPECT_EQ(dialog.FindButton("button_3"), nullptr);
    EXPECT_EQ(dialog.FindLabel("SLIDER_PROGRESS"), nullptr);
}

TEST(ReleaseSkin, DestroysEveryControlAndKeepsTheSkinValues)
{
    SkinFixture skin;
    skin.WriteBitmap("Back.bmp", SolidImage(20, 20, kBlue));
    skin.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0x123456\n[CONTROL]\nCONTROL=1,2,3,4\n");
    TestDialog dialog;
    dialog.LoadFrom(skin.IniPath());
    QPointer<QWidget> button = AddControl(dialog.m_arrButtons, dialog, "BUTTON_A", 0);
    QPointer<QWidget> check = AddControl(dialog.m_arrCheckBoxes, dialog, "CHECK_A", 0);
    QPointer<QWidget> label = AddControl(dialog.m_arrLabels, dialog, "LABEL_A", 0);

    // A QPointer becomes null once its object is destroyed, so the null checks below show the
    // controls were deleted, not just taken out of the lists.
    dialog.ReleaseSkin();
    EXPECT_TRUE(button.isNull());
    EXPECT_TRUE(check.isNull());
    EXPECT_TRUE(label.isNull());
    EXPECT_TRUE(dialog.m_arrButtons.IsEmpty());
    EXPECT_TRUE(dialog.m_bmpBackground.isNull());
    EXPECT_TRUE(dialog.BackgroundCopy().isNull());
    // 0x123456 is read as the bytes 12, 34 and 56 for red, green and blue, and stored with red in
    // the low byte.
    EXPECT_EQ(dialog.m_crTransparent, 0x00563412u);
    // 1,2,3,4 as left, top, right and bottom gives 2 x 2 at (1, 2).
    EXPECT_EQ(dialog.m_rcViewer, QRect(1, 2, 2, 2));
}

} // namespace
