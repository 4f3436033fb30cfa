// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SectionEntries.h"
#include "skin/description/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// MakeColorRef is usable in constant expressions, so these colours are fixed when the program is
// compiled.
constexpr COLORREF kRed = MakeColorRef(255, 0, 0);
constexpr COLORREF kGreen = MakeColorRef(0, 255, 0);
constexpr COLORREF kBlue = MakeColorRef(0, 0, 255);
constexpr COLORREF kWhite = MakeColorRef(255, 255, 255);

TEST(ButtonEntry, TakesTheFieldsInOrder)
{
    // The fields, split at commas, are: name, bitmap file, left, top, right and bottom edges,
    // tooltip, and the two-image flag. The blank before 10 does not stop the number from being
    // read.
    const ButtonEntry entry = ParseButtonEntry("BUTTON_NEXT ,Buttons\\Next.bmp, 10,20,74,52,Next page,TRUE");
    EXPECT_EQ(entry.name, "BUTTON_NEXT "); // the blank before the comma stays
    EXPECT_EQ(entry.file, "Buttons\\Next.bmp");
    EXPECT_EQ(entry.rect, PixelRect::FromEdges(10, 20, 74, 52));
    EXPECT_EQ(entry.tip, "Next page");
    EXPECT_TRUE(entry.twoImage);
}

TEST(ButtonEntry, MissingFieldsRepeatTheLastOne)
{
    // Six fields: the tooltip and the two-image flag both read "50".
    const ButtonEntry entry = ParseButtonEntry("BUTTON_A,a.bmp,1,2,30,50");
    EXPECT_EQ(entry.rect, PixelRect::FromEdges(1, 2, 30, 50));
    EXPECT_EQ(entry.tip, "50");
    // "50" does not start with a capital T, so the flag is off.
    EXPECT_FALSE(entry.twoImage);
}

TEST(ToggleEntry, FlagsStartWithACapitalT)
{
    const struct {
        const char* value;
        bool twoImage;
        bool checked;
    } cases[] = {
        { "OPTION_A,o.bmp,0,0,9,9,tip,TRUE,T", true, true }, { "OPTION_A,o.bmp,0,0,9,9,tip,Tx,true", true, false },
        { "OPTION_A,o.bmp,0,0,9,9,tip,1,TRUE", false, true }, { "OPTION_A,o.bmp,0,0,9,9,tip,,", false, false },
        { "CHECK_A,c.bmp,0,0,9,9,Tip", true, true }, // the tooltip "Tip" read twice more
    };
    for (const auto& c : cases) {
        const ToggleEntry entry = ParseToggleEntry(c.value);
        EXPECT_EQ(entry.twoImage, c.twoImage) << c.value;
        EXPECT_EQ(entry.checked, c.checked) << c.value;
        EXPECT_EQ(entry.rect, PixelRect::FromEdges(0, 0, 9, 9)) << c.value;
    }
}

TEST(SliderEntry, TakesItsThreeFilesOrientationAndPosition)
{
    // The fields are: name, channel bitmap, thumb bitmap, active thumb bitmap, the four edges, the
    // orientation, the position and the tooltip.
    const SliderEntry entry = ParseSliderEntry("SLIDER_PROGRESS,ch.bmp,th.bmp,tha.bmp,5,6,0,0,V,3600,Progress");
    EXPECT_EQ(entry.name, "SLIDER_PROGRESS");
    EXPECT_EQ(entry.channelFile, "ch.bmp");
    EXPECT_EQ(entry.thumbFile, "th.bmp");
    EXPECT_EQ(entry.activeThumbFile, "tha.bmp");
    EXPECT_EQ(entry.rect, PixelRect::FromEdges(5, 6, 0, 0));
    EXPECT_TRUE(entry.vertical);
    EXPECT_EQ(entry.position, 3600);
    EXPECT_EQ(entry.tip, "Progress");
    // Only "V" is shown to give a vertical slider: "vertical" leaves it horizontal.
    EXPECT_FALSE(ParseSliderEntry("S,a,b,c,0,0,0,0,vertical,12abc,t").vertical);
    // The position keeps the leading digits of "12abc" and drops the rest.
    EXPECT_EQ(ParseSliderEntry("S,a,b,c,0,0,0,0,H,12abc,t").position, 12);
}

TEST(LabelEntry, ReadsLabelsAndTheCaption)
{
    // A hex colour is read as red, green, blue: 0xFF0000 gives MakeColorRef(255, 0, 0).
    const LabelEntry label = ParseLabelEntry("LABEL_TIME,10,20,110,40,00:00:00,Arial,12,0xFF0000");
    EXPECT_EQ(label.name, "LABEL_TIME");
    EXPECT_EQ(label.rect, PixelRect::FromEdges(10, 20, 110, 40));
    EXPECT_EQ(label.text, "00:00:00");
    EXPECT_EQ(label.fontFace, "Arial");
    EXPECT_EQ(label.fontSize, 12);
    EXPECT_EQ(label.textColor, kRed);
    // The caption's first field is read and not used; a missing colour
    // repeats the size field.
    const LabelEntry caption = ParseLabelEntry("unused,0,0,200,20,skinview,Sans,9");
    EXPECT_EQ(caption.text, "skinview");
    EXPECT_EQ(caption.fontSize, 9);
    EXPECT_EQ(caption.textColor, StringToColor("9"));
}

TEST(EditBoxEntry, EnabledOnlyWhenTheFieldIsExactlyTRUE)
{
    // The colour fields are background, text and border. The border's decimal 255 is the same
    // value as 0x0000FF, so both read as blue.
    const EditBoxEntry entry = ParseEditBoxEntry("EDIT_PAGE,1,2,41,22,0xFFFFFF,0x0000FF,255,TRUE");
    EXPECT_EQ(entry.rect, PixelRect::FromEdges(1, 2, 41, 22));
    EXPECT_EQ(entry.background, kWhite);
    EXPECT_EQ(entry.text, kBlue);
    EXPECT_EQ(entry.border, kBlue);
    EXPECT_TRUE(entry.enabled);
    // Anything but exactly "TRUE" leaves the box disabled, including other spellings, "1" and an
    // empty field.
    for (const char* flag : { "True", "T", "TRUEX", "1", "" })
        EXPECT_FALSE(ParseEditBoxEntry(std::string("E,1,2,3,4,0,0,0,") + flag).enabled) << flag;
    // Empty colour fields give kNoColor rather than black.
    EXPECT_EQ(ParseEditBoxEntry("E,1,2,3,4,,,,TRUE").background, kNoColor);
}

TEST(ListBoxEntry, ColoursThenTheSevenScrollBarFiles)
{
    const ListBoxEntry entry
        = ParseListBoxEntry("LIST_FILES,0,0,100,200,0xFFFFFF,0xFF0000,0x00FF00,0x0000FF,tr,up,upd,dn,dnd,th,thd");
    EXPECT_EQ(entry.name, "LIST_FILES");
    EXPECT_EQ(entry.rect, PixelRect::FromEdges(0, 0, 100, 200));
    EXPECT_EQ(entry.colors.background, kWhite);
    EXPECT_EQ(entry.colors.text, kRed);
    EXPECT_EQ(entry.colors.selectedBackground, kGreen);
    EXPECT_EQ(entry.colors.selectedText, kBlue);
    const ScrollBarFiles& files = entry.scrollBar;
    EXPECT_EQ(std::vector<std::string>({ files.track, files.up, files.upPressed, files.down, files.downPressed,
                  files.thumb, files.thumbPressed }),
        std::vector<std::string>({ "tr", "up", "upd", "dn", "dnd", "th", "thd" }));
}

TEST(ComboBoxEntry, ButtonStripEditAndListColoursThenScrollBar)
{
    const ComboBoxEntry entry = ParseComboBoxEntry(
        "COMBO_FORMAT,5,5,105,95,btn.bmp,0xFFFFFF,0xFF0000,0x00FF00,0x0000FF,0x000000,0xFF0000,0x00FF00,"
        "tr,up,upd,dn,dnd,th,thd");
    EXPECT_EQ(entry.rect, PixelRect::FromEdges(5, 5, 105, 95));
    EXPECT_EQ(entry.buttonFile, "btn.bmp");
    EXPECT_EQ(entry.editBackground, kWhite);
    EXPECT_EQ(entry.editText, kRed);
    EXPECT_EQ(entry.editBorder, kGreen);
    EXPECT_EQ(entry.list.background, kBlue);
    // 0x000000 is the value 0, which is why it is compared with 0u.
    EXPECT_EQ(entry.list.text, 0u);
    EXPECT_EQ(entry.list.selectedBackground, kRed);
    EXPECT_EQ(entry.list.selectedText, kGreen);
    EXPECT_EQ(entry.scrollBar.track, "tr");
    EXPECT_EQ(entry.scrollBar.thumbPressed, "thd");
    // Without scroll-bar files each of them repeats the last colour field.
    EXPECT_EQ(ParseComboBoxEntry("C,0,0,1,1,b,1,2,3,4,5,6,7").scrollBar.thumb, "7");
}

// Writes `description` to a temporary file and reads its BUTTONINFO section through CIniFile. It
// returns each entry's index and value, then deletes the file.
std::vector<std::pair<int, std::string>> ScanOf(const std::string& description)
{
    const std::string path = testing::TempDir() + "section-entries-test.ini";
    // The unnamed stream is flushed and closed at the end of this statement, before CIniFile opens
    // the file.
    std::ofstream(path) << description;
    std::vector<std::pair<int, std::string>> found;
    for (NumberedEntry& entry : ReadNumberedSection(CIniFile(path), "BUTTONINFO"))
        found.emplace_back(entry.index, std::move(entry.value));
    std::filesystem::remove(path);
    return found;
}

TEST(NumberedSection, ReadsKeysOneToTheNumberOfKeys)
{
    using Found = std::vector<std::pair<int, std::string>>;
    // An entry's index is its key's number less one: key 1 gives index 0.
    EXPECT_EQ(ScanOf("[BUTTONINFO]\n1=a\n2=b\n3=c\n"), (Found { { 0, "a" }, { 1, "b" }, { 2, "c" } }));
    // Keys 1 and 3: two keys, so key 3 is never read.
    EXPECT_EQ(ScanOf("[BUTTONINFO]\n1=a\n3=c\n"), (Found { { 0, "a" } }));
    // An empty value is skipped without ending the scan; the index keeps
    // the key's number.
    EXPECT_EQ(ScanOf("[BUTTONINFO]\n1=\n2=b\n"), (Found { { 1, "b" } }));
    // A key with another name counts but is never read.
    EXPECT_EQ(ScanOf("[BUTTONINFO]\nname=x\n1=a\n2=b\n"), (Found { { 0, "a" }, { 1, "b" } }));
    // Without a BUTTONINFO section the scan yields nothing.
    EXPECT_EQ(ScanOf("[OTHER]\n1=a\n"), Found {});
}

} // namespace
