// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckerSkin.h"

#include "checker/QtSkinBitmaps.h"
#include "checker/SkinChecker.h"
#include "skin/description/IniFile.h"
#include "skin/description/SkinPath.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>

// One small skin broken in one place per case, checked as the tool checks
// it; each case lists every finding it must give, and no other may come.

namespace {

// One finding a case must produce. Section, key and field must equal the finding's exactly, and an
// empty key or field only matches a finding whose own is empty. The fragment only has to appear
// somewhere in the message.
struct Expected {
    std::string section;
    std::string key;
    std::string field;
    std::string fragment; // a part of the message
};

// One test case. The name becomes the test's name, so it must be unique and usable as a gtest
// name. breakSkin changes the default CheckerSkin before it is written to disk. findings is the
// complete list: any further finding fails the case.
struct BrokenSkin {
    const char* name;
    std::function<void(CheckerSkin&)> breakSkin;
    std::vector<Expected> findings;
};

// Seven bitmap fields for a combo box value. The leading comma lets it be appended straight after
// the last colour field.
const std::string kBars = ",bar.bmp,bar.bmp,bar.bmp,bar.bmp,bar.bmp,bar.bmp,bar.bmp";

// Builds an eight-field BUTTONINFO value: name, file, the four edges passed together as `rect`,
// tooltip and a FALSE flag. For example, TooFewFields drops the last two fields and expects "6 of
// 8".
std::string Button(const std::string& name, const std::string& rect, const std::string& file = "button.bmp")
{
    return name + "," + file + "," + rect + ",Tip,FALSE";
}

// Overwrites key 1, the one button of the default skin, so a case can break that button without
// adding a control.
void SetButton(CheckerSkin& skin, const std::string& value)
{
    skin.Set("BUTTONINFO", "1", value);
}

// The 300 x 260 size here is the size the "reaches outside the background (300 x 260)" finding
// reports. It has no key-coloured pixel, which is what KeyColourNotInBackground relies on.
QImage BackgroundWithoutKey()
{
    return CheckerSkin::Filled(300, 260);
}

// The background with key-coloured pixels in `areas`, besides the one in
// its corner.
QImage BackgroundCutOut(std::initializer_list<QRect> areas)
{
    // Starts from the plain background and adds one key pixel at 0,0. The skin therefore still
    // contains its transparent colour, and no "plain rectangle" finding comes with the cut-out.
    QImage background = BackgroundWithoutKey();
    background.setPixelColor(0, 0, QColor(255, 0, 255));
    // QRect's right() and bottom() are inclusive. QRect(158, 8, 6, 4) paints x 158 to 163 and y 8
    // to 11. Over the button's 160 to 175 by 10 to 25, that leaves 4 x 2 = 8 shared pixels, the
    // count ControlOverCutOutBackground expects.
    for (const QRect& area : areas) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                background.setPixelColor(x, y, QColor(255, 0, 255));
        }
    }
    return background;
}

// The empty "Clean" row shows the default skin gives no finding. Each other row's findings
// therefore come only from its own change.
const BrokenSkin kBrokenSkins[] = {
    { "Clean", [](CheckerSkin&) {}, {} },
    { "WindowsMadeFileName",
        [](CheckerSkin& s) {
            // The value uses a backslash and upper case while the file is written as
            // art/button.bmp. No finding is expected, so the file must still be found.
            SetButton(s, Button("BUTTON_NEXT", "160,10,176,26", "Art\\BUTTON.BMP"));
            s.SetImage("art/button.bmp", CheckerSkin::Filled(64, 16));
        },
        {} },
    { "MissingBitmap", [](CheckerSkin& s) { SetButton(s, Button("BUTTON_NEXT", "160,10,176,26", "gone.bmp")); },
        { { "BUTTONINFO", "1", "file", "\"gone.bmp\" is missing" } } },
    { "BitmapOutsideSkinFolder",
        [](CheckerSkin& s) { SetButton(s, Button("BUTTON_NEXT", "160,10,176,26", "..\\..\\button.bmp")); },
        { { "BUTTONINFO", "1", "file", "lies outside the skin folder" } } },
    { "NotAWindowsBitmap", [](CheckerSkin& s) { s.SetImage("button.bmp", CheckerSkin::Filled(64, 16), "PNG"); },
        { { "BUTTONINFO", "1", "file", "not a Windows bitmap" } } },
    { "DamagedBitmap", [](CheckerSkin& s) { s.SetBytes("button.bmp", std::string("BM\x10\0\0\0garbage", 13)); },
        { { "BUTTONINFO", "1", "file", "cannot be read" } } },
    { "MissingBackground", [](CheckerSkin& s) { s.RemoveFile("back.bmp"); },
        { { "Screen", "Main", "file", "\"back.bmp\" is missing" } } },
    { "StripWidthNotFourFrames", [](CheckerSkin& s) { s.SetImage("button.bmp", CheckerSkin::Filled(66, 16)); },
        { { "BUTTONINFO", "1", "file", "66 pixels wide, not a multiple of 4" } } },
    { "FramesStretched", [](CheckerSkin& s) { s.SetImage("check.bmp", CheckerSkin::Filled(80, 16)); },
        { { "CHECKINFO", "1", "file", "frames of 20 x 16 are stretched over the button's 16 x 16" } } },
    { "StripNarrowerThanFourFrames", [](CheckerSkin& s) { s.SetImage("close.bmp", CheckerSkin::Filled(3, 8)); },
        { { "TASKBARBUTTON", "1", "file", "narrower than its four frames" } } },
    { "ComboButtonStrip", [](CheckerSkin& s) { s.SetImage("combo.bmp", CheckerSkin::Filled(50, 12)); },
        { { "COMBOBOXINFO", "1", "button file", "not a multiple of 4" } } },
    { "GapInNumbering", [](CheckerSkin& s) { s.Set("BUTTONINFO", "3", Button("BUTTON_END", "160,30,176,46")); },
        { { "BUTTONINFO", "2", "", "numbering has a gap" }, { "BUTTONINFO", "3", "", "beyond the 2 keys" } } },
    { "GapMisnumbersEditBoxes", [](CheckerSkin& s) { s.Remove("EDITBOXINFO", "3"); },
        { { "EDITBOXINFO", "3", "", "numbering has a gap" },
            { "EDITBOXINFO", "4", "", "read as control 3 of the section but numbered 4" },
            { "EDITBOXINFO", "6", "", "beyond the 5 keys" },
            { "EDITBOXINFO", "5", "", "need edit box 4, the page count" },
            { "EDITBOXINFO", "6", "", "need edit box 5, the page to go to" } } },
    { "KeyNotANumber", [](CheckerSkin& s) { s.Set("BUTTONINFO", "01", Button("BUTTON_END", "160,30,176,46")); },
        { { "BUTTONINFO", "01", "", "not a key number" }, { "BUTTONINFO", "2", "", "numbering has a gap" } } },
    { "GapInLabelsShiftsNothing",
        [](CheckerSkin& s) {
            // Labels 1, 3 and 4 make three keys, so keys 1 to 3 are read. Key 2 is a gap and key 4
            // lies beyond. Key 3 keeps its place, unlike the edit boxes in GapMisnumbersEditBoxes,
            // where a control after the gap is read under a lower number.
            s.Set("LABELINFO", "3", "LABEL_PAGE,180,246,280,258,Page,Tahoma,9,0x000000");
            s.Set("LABELINFO", "4", "LABEL_OF,180,258,280,260,of,Tahoma,9,0x000000");
        },
        { { "LABELINFO", "2", "", "numbering has a gap" }, { "LABELINFO", "4", "", "beyond the 3 keys" } } },
    { "KeyNamesBeyondWindowsList",
        [](CheckerSkin& s) {
            // Each 9000-character name takes 9001 bytes in the NUL-separated key list, and key "1"
            // takes 2. With the final NUL that is 9001 + 9001 + 2 + 1 = 18005 bytes. The list
            // counts three keys, so keys 2 and 3 show up as gaps.
            s.Set("LABELINFO", std::string(9000, 'k'), "LABEL_K,0,250,1,251,K,Tahoma,9,0x000000");
            s.Set("LABELINFO", std::string(9000, 'j'), "LABEL_J,0,250,1,251,J,Tahoma,9,0x000000");
        },
        { { "LABELINFO", "", "", "the key names take 18005 bytes; Windows reads 16384" },
            { "LABELINFO", std::string(9000, 'k'), "", "not a key number" },
            { "LABELINFO", std::string(9000, 'j'), "", "not a key number" },
            { "LABELINFO", "2", "", "numbering has a gap" }, { "LABELINFO", "3", "", "numbering has a gap" } } },
    { "ThousandsOfControls",
        [](CheckerSkin& s) {
            // Together with the default label at key 1, this gives 5000 labels. All of them sit on
            // the same rectangle 0,250,9,251.
            for (int key = 2; key <= 5000; ++key)
                s.Set("LABELINFO", std::to_string(key), "L,0,250,9,251,,Tahoma,9,0x000000");
        },
        // Every pair overlaps: listing them would take longer than anyone
        // waits.
        { { "LABELINFO", "4090", "", "more than 4096 controls: their overlaps are not checked" },
            { "LABELINFO", "", "", "Windows reads 16384 and loses the keys beyond" } } },
    { "FieldsBeyondTheSectionsAreIgnored",
        [](CheckerSkin& s) { s.Set("LABELINFO", "1", "LABEL_TIME,180,230,280,246,0,Tahoma,9,0x000000,extra,x"); }, {} },
    { "SectionNameTypo", [](CheckerSkin& s) { s.Set("BUTTONINF0", "1", Button("BUTTON_END", "160,30,176,46")); },
        { { "BUTTONINF0", "", "", "no reader reads this section; did you mean BUTTONINFO?" } } },
    { "UnknownSection", [](CheckerSkin& s) { s.Set("Notes", "author", "me"); },
        { { "Notes", "", "", "no reader reads this section" } } },
    { "KeyNameTypo", [](CheckerSkin& s) { s.Set("Screen", "Mian", "back.bmp"); },
        { { "Screen", "Mian", "", "no reader reads this key; did you mean Main?" } } },
    { "NamesInOtherLetterCaseAreRead",
        [](CheckerSkin& s) {
            // The section and key are written in lower case with the default key colour. No
            // finding is expected, so their names must be matched regardless of case.
            s.RemoveSection("TRANSPARENT");
            s.Set("transparent", "color", CheckerSkin::kKey);
        },
        {} },
    { "EmptyNumberedValue", [](CheckerSkin& s) { SetButton(s, ""); },
        { { "BUTTONINFO", "1", "", "empty value: the entry is skipped" } } },
    { "EmptyViewerRectangle", [](CheckerSkin& s) { s.Set("CONTROL", "CONTROL", ""); },
        { { "CONTROL", "CONTROL", "", "empty value: the image viewer stays where" } } },
    { "NoViewerRectangle", [](CheckerSkin& s) { s.RemoveSection("CONTROL"); },
        { { "CONTROL", "CONTROL", "", "missing: the image viewer stays where" } } },
    { "NoTransparentColour", [](CheckerSkin& s) { s.RemoveSection("TRANSPARENT"); },
        { { "TRANSPARENT", "COLOR", "", "missing: the transparent colour of the skin shown before stays" } } },
    { "TooFewFields", [](CheckerSkin& s) { SetButton(s, "BUTTON_NEXT,button.bmp,160,10,176,26"); },
        { { "BUTTONINFO", "1", "tooltip", "too few fields (6 of 8)" } } },
    { "ColourNotANumber",
        [](CheckerSkin& s) { s.Set("EDITBOXINFO", "1", "EDIT0,200,30,290,46,white,0x000000,0x808080,TRUE"); },
        { { "EDITBOXINFO", "1", "background colour", "\"white\" is not a colour number" } } },
    { "EmptyColour", [](CheckerSkin& s) { s.Set("LABELINFO", "1", "LABEL_TIME,180,230,280,246,00:00:00,Tahoma,9,"); },
        { { "LABELINFO", "1", "text colour", "empty colour" } } },
    { "ColourBeyondItsBits",
        [](CheckerSkin& s) { s.Set("LABELINFO", "1", "LABEL_TIME,180,230,280,246,00:00:00,Tahoma,9,0x1FF00FF"); },
        { { "LABELINFO", "1", "text colour", "beyond 0xFFFFFF" } } },
    { "EdgeNotANumber", [](CheckerSkin& s) { SetButton(s, Button("BUTTON_NEXT", "160,10,176px,26")); },
        { { "BUTTONINFO", "1", "right", "\"176px\" is not a whole number; it reads as 176" } } },
    { "EmptyRectangle", [](CheckerSkin& s) { SetButton(s, Button("BUTTON_NEXT", "160,10,160,26")); },
        { { "BUTTONINFO", "1", "rectangle", "is empty" } } },
    { "InvertedRectangle", [](CheckerSkin& s) { SetButton(s, Button("BUTTON_NEXT", "176,10,160,26")); },
        { { "BUTTONINFO", "1", "rectangle", "inverted" } } },
    { "OutsideBackground", [](CheckerSkin& s) { SetButton(s, Button("BUTTON_NEXT", "290,10,306,26")); },
        { { "BUTTONINFO", "1", "rectangle", "reaches outside the background (300 x 260)" } } },
    { "OutsideNotifierPicture",
        [](CheckerSkin& s) { s.Set("TASKBARBUTTON", "1", "TASKBUTTON_EXIT,close.bmp,34,2,42,10,Close,FALSE"); },
        { { "TASKBARBUTTON", "1", "rectangle", "outside the notifier's picture (40 x 30)" } } },
    { "ComboListBelowBackground",
        [](CheckerSkin& s) {
            // The rectangle ends at row 214, but the laid-out list below the closed box needs more
            // rows. That carries the whole combo past the background's 260 rows.
            s.Set("COMBOBOXINFO", "1",
                "COMBO_FORMAT,160,200,290,214,combo.bmp,0xFFFFFF,0x000000,0x808080,0xFFFFFF,0x000000,0x000080,"
                "0xFFFFFF"
                    + kBars);
        },
        { { "COMBOBOXINFO", "1", "rectangle", "outside the background" } } },
    { "ControlsOverlap", [](CheckerSkin& s) { SetButton(s, Button("BUTTON_NEXT", "200,30,216,46")); },
        { { "EDITBOXINFO", "1", "rectangle", "overlaps [BUTTONINFO] 1 (BUTTON_NEXT)" } } },
    { "ControlOverlapsSeveral",
        [](CheckerSkin& s) {
            // This rectangle covers both edit box 1 at 200,30,290,46 and one earlier control. The
            // message names only the latest one and counts the rest.
            s.Set("COMBOBOXINFO", "1",
                "COMBO_FORMAT,160,40,290,120,combo.bmp,0xFFFFFF,0x000000,0x808080,0xFFFFFF,0x000000,0x000080,"
                "0xFFFFFF"
                    + kBars);
        },
        { { "COMBOBOXINFO", "1", "rectangle", "overlaps [EDITBOXINFO] 1 (EDIT0) and 1 more before it" } } },
    { "ControlOverViewer", [](CheckerSkin& s) { SetButton(s, Button("BUTTON_NEXT", "100,10,116,26")); },
        { { "BUTTONINFO", "1", "rectangle", "overlaps the image viewer's rectangle 10,20,150,150" } } },
    { "SliderSizedByItsBitmaps",
        [](CheckerSkin& s) { s.Set("SLIDERINFO", "1", "SLIDER_PROGRESS,bar.bmp,bar.bmp,bar.bmp,205,20,0,0,H,0,P"); },
        { { "EDITBOXINFO", "1", "rectangle", "overlaps [SLIDERINFO] 1 (SLIDER_PROGRESS)" } } },
    { "SliderThumbDroppedWithoutItsActivePicture",
        [](CheckerSkin& s) {
            // Counted, the wide thumb would reach over the label beside it.
            s.SetImage("thumb.bmp", CheckerSkin::Filled(60, 12));
            // At 160,230 a 60-pixel thumb would reach x 220, past the left edge at 180 of
            // LABEL_TIME (180,230,280,246). Because its active picture is missing, only the
            // missing file is reported.
            s.Set("SLIDERINFO", "1", "SLIDER_PROGRESS,bar.bmp,thumb.bmp,gone.bmp,160,230,0,0,H,0,P");
        },
        { { "SLIDERINFO", "1", "active thumb file", "\"gone.bmp\" is missing" } } },
    { "SliderThumbWithItsActivePicture",
        [](CheckerSkin& s) {
            s.SetImage("thumb.bmp", CheckerSkin::Filled(60, 12));
            // The same slider with both thumb pictures present. The thumb's width now counts and
            // brings the label overlap.
            s.Set("SLIDERINFO", "1", "SLIDER_PROGRESS,bar.bmp,thumb.bmp,thumb.bmp,160,230,0,0,H,0,P");
        },
        { { "LABELINFO", "1", "rectangle", "overlaps [SLIDERINFO] 1 (SLIDER_PROGRESS)" } } },
    { "PlayAndPauseShareTheirPlace",
        [](CheckerSkin& s) {
            // Play and pause on the same rectangle give no finding, so the overlap check must let
            // these two names share their place.
            s.Set("BUTTONINFO", "2", Button("BUTTON_PLAY", "160,30,176,46"));
            s.Set("BUTTONINFO", "3", Button("BUTTON_PAUSE", "160,30,176,46"));
        },
        {} },
    { "ButtonNameTypo", [](CheckerSkin& s) { SetButton(s, Button("BUTTON_NXET", "160,10,176,26")); },
        { { "BUTTONINFO", "1", "name", "no command handles this name; did you mean \"BUTTON_NEXT\"?" } } },
    { "ButtonNameCase", [](CheckerSkin& s) { SetButton(s, Button("Button_Next", "160,10,176,26")); },
        { { "BUTTONINFO", "1", "name", "names are case-sensitive: \"BUTTON_NEXT\"" } } },
    { "SliderNameTypo",
        [](CheckerSkin& s) { s.Set("SLIDERINFO", "1", "SLIDER_PROGRES,bar.bmp,bar.bmp,bar.bmp,160,230,0,0,H,0,P"); },
        { { "SLIDERINFO", "1", "name", "did you mean \"SLIDER_PROGRESS\"?" } } },
    { "TaskbarButtonName", [](CheckerSkin& s) { s.Set("TASKBARBUTTON", "1", "CLOSE,close.bmp,2,2,10,10,Close,FALSE"); },
        { { "TASKBARBUTTON", "1", "name", "\"CLOSE\": no command handles this name" } } },
    { "NoComboBox", [](CheckerSkin& s) { s.RemoveSection("COMBOBOXINFO"); },
        { { "COMBOBOXINFO", "1", "", "combo box 0, the save format" } } },
    { "NoListBox", [](CheckerSkin& s) { s.RemoveSection("LISTBOXINFO"); },
        { { "LISTBOXINFO", "1", "", "list box 0, the added files" } } },
    { "FiveEditBoxes", [](CheckerSkin& s) { s.Remove("EDITBOXINFO", "6"); },
        { { "EDITBOXINFO", "6", "", "edit box 5" } } },
    { "NoNotifierPicture", [](CheckerSkin& s) { s.RemoveFile("dlgTaskNotifier.bmp"); },
        { { "dlgTaskNotifier.bmp", "", "", "missing: the notifier popup has no picture" } } },
    { "KeyColourNotInBackground", [](CheckerSkin& s) { s.SetImage("back.bmp", BackgroundWithoutKey()); },
        { { "TRANSPARENT", "COLOR", "colour", "plain rectangle" } } },
    { "ControlOverCutOutBackground",
        [](CheckerSkin& s) { s.SetImage("back.bmp", BackgroundCutOut({ QRect(158, 8, 6, 4) })); },
        { { "BUTTONINFO", "1", "rectangle", "8 of its pixels lie over the background's transparent colour" } } },
    { "CutOutBesideAControl",
        [](CheckerSkin& s) {
            // The button covers 160 to 175 and 10 to 25; its right and
            // bottom edges are exclusive.
            s.SetImage("back.bmp", BackgroundCutOut({ QRect(176, 10, 1, 16), QRect(160, 26, 16, 1) }));
        },
        {} },
    { "ValueBeyondFieldSplitter",
        [](CheckerSkin& s) { SetButton(s, "BUTTON_NEXT,button.bmp,160,10,176,26," + std::string(300, 't') + ",F"); },
        { { "BUTTONINFO", "1", "tooltip", "Windows' field splitter holds 255" } } },
    { "LongValueReadWhole",
        [](CheckerSkin& s) { s.Set("TRANSPARENT", "COLOR", "0x" + std::string(300, '0') + "FF00FF"); }, {} },
    { "ValueBeyondProfileReader",
        [](CheckerSkin& s) { s.Set("TRANSPARENT", "COLOR", "0x" + std::string(2100, '0') + "FF00FF"); },
        // Cut where Windows cuts it, the colour reads as black.
        { { "TRANSPARENT", "COLOR", "colour", "Windows' profile reader keeps 2047" },
            { "TRANSPARENT", "COLOR", "colour", "the background has no pixel of this colour" } } },
    { "EnabledInMixedCase",
        [](CheckerSkin& s) { s.Set("EDITBOXINFO", "1", "EDIT0,200,30,290,46,0xFFFFFF,0x000000,0x808080,True"); },
        { { "EDITBOXINFO", "1", "enabled", "\"True\" reads as false" } } },
    { "CheckedInLowerCase",
        [](CheckerSkin& s) { s.Set("CHECKINFO", "1", "CHECK_LOOP,check.bmp,180,10,196,26,Loop,FALSE,true"); },
        { { "CHECKINFO", "1", "checked", "\"true\" reads as false" } } },
    { "OrientationSpelledLowerCase",
        [](CheckerSkin& s) {
            // Only the exact "H" form appears to be accepted. The lower-case word falls back to
            // horizontal and is reported.
            s.Set("SLIDERINFO", "1", "SLIDER_PROGRESS,bar.bmp,bar.bmp,bar.bmp,160,230,0,0,vertical,0,P");
        },
        { { "SLIDERINFO", "1", "orientation", "reads as horizontal" } } },
};

// Value-parameterised fixture; each kBrokenSkins row runs FindsExactlyThePlantedFault once.
class SkinCheckerTest : public testing::TestWithParam<BrokenSkin> { };

// Renders findings one per indented line, for failure messages only.
std::string Listed(const SkinFindings& findings)
{
    std::string text;
    for (const SkinFinding& finding : findings)
        text += "  " + FormatFinding(finding) + "\n";
    return text;
}

TEST_P(SkinCheckerTest, FindsExactlyThePlantedFault)
{
    // The skin must be broken before WriteTo, because WriteTo puts its current contents on disk.
    CheckerSkin skin;
    GetParam().breakSkin(skin);
    QTemporaryDir folder;
    // Asserting here stops the case before anything is written to an unusable folder.
    ASSERT_TRUE(folder.isValid());
    skin.WriteTo(folder.path().toStdString());
    const std::string description = folder.filePath("Skin.ini").toStdString();
    // Bitmap names in the description are resolved against the folder that holds Skin.ini.
    CQtSkinBitmaps bitmaps(GetPathFolder(description));

    SkinFindings findings = CheckSkin(CIniFile(description), bitmaps);

    // Captured before any erasing, so a failed match still shows every finding the checker gave.
    const std::string all = Listed(findings);
    for (const Expected& expected : GetParam().findings) {
        // Takes the first finding with the same section, key and field whose message contains the
        // fragment.
        const auto match = std::find_if(findings.begin(), findings.end(), [&](const SkinFinding& f) {
            return f.section == expected.section && f.key == expected.key && f.field == expected.field
                && f.message.find(expected.fragment) != std::string::npos;
        });
        ASSERT_NE(match, findings.end()) << "no [" << expected.section << "] " << expected.key << ", " << expected.field
                                         << ": ..." << expected.fragment << "... in\n"
                                         << all;
        // Removing the match means two identical expectations, such as the two for EDITBOXINFO 6,
        // need two distinct findings. Whatever is left at the end was not expected.
        findings.erase(match);
    }
    EXPECT_TRUE(findings.empty()) << "unexpected findings:\n" << Listed(findings);
}

// The row's name is used as the test's suffix name.
INSTANTIATE_TEST_SUITE_P(BrokenSkins, SkinCheckerTest, testing::ValuesIn(kBrokenSkins),
    [](const testing::TestParamInfo<BrokenSkin>& row) { return std::string(row.param.name); });

TEST(SkinCheckerOrder, FindingsComeBySectionInReaderOrderThenByKey)
{
    CheckerSkin skin;
    // Written first, yet expected last. Sections are ordered by the order their readers run in,
    // not by the order they were written.
    skin.Set("EDITBOXINFO", "1", "EDIT0,200,30,290,46,white,0x000000,0x808080,TRUE");
    // Keys 1, 2 and 10 make three keys. Key 3 is reported as a gap and key 10 as beyond them. Keys
    // then sort as numbers, so 10 comes after 3 even though "10" sorts before "2" as text.
    skin.Set("BUTTONINFO", "10", Button("BUTTON_END", "160,30,176,46"));
    skin.Set("BUTTONINFO", "2", Button("BUTTON_NXET", "160,50,176,66"));
    QTemporaryDir folder;
    skin.WriteTo(folder.path().toStdString());
    const std::string description = folder.filePath("Skin.ini").toStdString();
    CQtSkinBitmaps bitmaps(GetPathFolder(description));

    const SkinFindings findings = CheckSkin(CIniFile(description), bitmaps);

    std::vector<std::string> places;
    for (const SkinFinding& finding : findings)
        places.push_back(finding.section + " " + finding.key);
    EXPECT_EQ(places, (std::vector<std::string> { "BUTTONINFO 2", "BUTTONINFO 3", "BUTTONINFO 10", "EDITBOXINFO 1" }))
        << Listed(findings);
}

} // namespace
