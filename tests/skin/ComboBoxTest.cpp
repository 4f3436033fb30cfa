// SPDX-License-Identifier: GPL-3.0-or-later
// Skinned combo boxes on a real X server, driven by real pointer input and
// judged by the screen's pixels.

#include "controls/SkinComboButton.h"
#include "controls/SkinComboEdit.h"
#include "controls/SkinComboFrame.h"
#include "controls/SkinComboList.h"
#include "controls/SkinScrollBar.h"
#include "tests/skin/ScreenPixels.h"
#include "tests/skin/ScrollBarSkin.h"
#include "tests/support/SkinFixture.h"

namespace {

// The colours that the on-screen checks compare against. kEditBorder and kListBack are the
// 0x0000FF and 0xFAFAD2 of the colour fields below, and kOrigin is where the dialog is shown, so a
// dialog point p is the screen point kOrigin + p.
const QColor kSkin(30, 60, 90);
const QColor kDrop(200, 120, 0);
const QColor kOption(0, 150, 150);
const QColor kEditBorder(0, 0, 255);
const QColor kListBack(250, 250, 210);
const QPoint kOrigin(100, 100);

// A 300 x 200 skin with the combo box "COMBO_FORMAT" over (20, 20) to
// (140, 60): a 20 x 20 drop-down button, so the edit part is (20, 20) to
// (120, 40) and the list, 50 pixels high at the least, (20, 42) to
// (139, 92). The option button "OPTION_A" lies under the list.
// `second` adds a second combo box, "COMBO_OTHER", at (160, 20) to (280, 60).
void WriteComboSkin(SkinFixture& skin, bool second = false)
{
    // Each bitmap is one solid colour, so a single screen pixel tells which of them shows there.
    skin.WriteBitmap("Back.bmp", SolidImage(300, 200, kSkin));
    skin.WriteBitmap("Drop.bmp", SolidImage(80, 20, kDrop));
    skin.WriteBitmap("Opt.bmp", SolidImage(80, 20, kOption));
    ScrollBarSkin::Write(skin);
    const std::string colours = ",Drop.bmp,0xFFFFFF,0x000000,0x0000FF,0xFAFAD2,0x000000,0xA000A0,0xFFFFFF,";
    // OPTION_A spans (90, 60) to (110, 80), inside the list's (20, 42) to (139, 92). A click at
    // (100, 70) therefore reaches the list while it is open and the option button while it is
    // closed.
    std::string ini = "[Screen]\nMain=Back.bmp\n[OPTIONINFO]\n1=OPTION_A,Opt.bmp,90,60,110,80,Tip,F,F\n"
                      "[COMBOBOXINFO]\n1=COMBO_FORMAT,20,20,140,60"
        + colours + ScrollBarSkin::kFields + "\n";
    // The second entry shares the first one's colour and scroll bar fields, so the two boxes
    // differ only in place and name.
    if (second)
        ini += "2=COMBO_OTHER,160,20,280,60" + colours + ScrollBarSkin::kFields + "\n";
    skin.WriteIni(ini);
}

// The skin is declared before the dialog, so its files are written before the constructor loads
// them.
struct ComboDialog {
    SkinFixture skin;
    TestDialog dialog;
    CSkinComboFrame* combo = nullptr;

    explicit ComboDialog(bool second = false)
    {
        WriteComboSkin(skin, second);
        dialog.LoadFrom(skin.IniPath());
        // The constructor stops if no combo box was built; every test asserts `combo` before it
        // uses it or calls EditText.
        combo = dialog.m_arrComboBoxes.GetAt(0);
        if (!combo)
            return;
        // The tests rely on this order: row 0 is "Bmp" and row 1 is "JPG".
        for (const char* format : { "Bmp", "JPG" })
            combo->AddString(format);
    }
    QString EditText() const { return combo->Edit()->text(); }
};

// Clicks at `pos` in the dialog.
void Click(XTestInput& input, QPoint pos)
{
    input.MoveTo(kOrigin + pos);
    input.Press();
    input.Release();
}

TEST(ComboBox, ReaderBuildsFourSiblingsWithTheListAndItsBarHidden)
{
    ComboDialog d;
    ASSERT_NE(d.combo, nullptr);
    EXPECT_EQ(d.combo->m_strName, "COMBO_FORMAT");
    ASSERT_NE(d.combo->Button(), nullptr);
    ASSERT_NE(d.combo->Edit(), nullptr);
    ASSERT_NE(d.combo->List(), nullptr);
    // All five parts, the list's scroll bar included, are children of the dialog itself and not of
    // the frame.
    for (const QWidget* part : std::initializer_list<const QWidget*> {
             d.combo, d.combo->Button(), d.combo->Edit(), d.combo->List(), d.combo->List()->ScrollBar() })
        EXPECT_EQ(part->parentWidget(), &d.dialog);
    EXPECT_EQ(d.combo->Button()->m_strName, "COMBO_BTN");
    EXPECT_EQ(d.combo->Edit()->m_strName, "COMBO_EDIT");
    EXPECT_EQ(d.combo->List()->m_strName, "COMBO_LIST");
    // The edit part takes the 100 columns left of the 20-wide button. The button reaches one pixel
    // above and below the edit row, at 19 to 41. The list starts at 40 + 2 and is one column
    // narrower than the 120-wide rectangle.
    EXPECT_EQ(d.combo->m_rcEdit, QRect(20, 20, 100, 20));
    EXPECT_EQ(d.combo->m_rcButton, QRect(120, 19, 20, 22));
    EXPECT_EQ(d.combo->m_rcList, QRect(20, 42, 119, 50));
    EXPECT_EQ(d.combo->Button()->geometry(), d.combo->m_rcButton);
    EXPECT_EQ(d.combo->Edit()->geometry(), d.combo->m_rcEdit);
    EXPECT_FALSE(d.combo->IsListShown());
    EXPECT_TRUE(d.combo->List()->isHidden());
    EXPECT_TRUE(d.combo->List()->ScrollBar()->isHidden());
    EXPECT_EQ(d.combo->List()->model()->columnCount(), 1);
    EXPECT_EQ(d.combo->List()->GetItemText(1, 0), "JPG");
    EXPECT_EQ(d.combo->List()->columnWidth(0), 119 - 16) << "as wide as the list beside its bar";

    // Loading the same skin again replaces the box and does not add to it: one frame, one list and
    // one scroll bar.
    d.dialog.LoadFrom(d.skin.IniPath());
    EXPECT_EQ(d.dialog.m_arrComboBoxes.GetSize(), 1);
    EXPECT_EQ(d.dialog.findChildren<CSkinComboList*>().size(), 1);
    EXPECT_EQ(d.dialog.findChildren<CSkinScrollBar*>().size(), 1);
}

TEST(ComboBox, ButtonOpensAndClosesTheListAboveWhatItCovers)
{
    ComboDialog d;
    ASSERT_NE(d.combo, nullptr);
    ShowAt(d.dialog, kOrigin);
    XTestInput input;
    ASSERT_TRUE(input.IsAvailable());
    const QPoint underList(100, 70);
    EXPECT_EQ(ScreenPixel(kOrigin + underList), kOption);

    // (130, 30) lies within the button's (120, 19, 20, 22).
    Click(input, QPoint(130, 30));
    EXPECT_TRUE(d.combo->IsListShown());
    EXPECT_EQ(ScreenPixel(kOrigin + underList), kListBack);
    // Column 19 is just left of the list's first column, 20, and row 92 is just below its last
    // row, 91. The border is therefore drawn around the list rectangle.
    EXPECT_EQ(ScreenPixel(kOrigin + QPoint(19, 60)), kEditBorder) << "the list's border";
    EXPECT_EQ(ScreenPixel(kOrigin + QPoint(60, 92)), kEditBorder);

    Click(input, QPoint(130, 30));
    EXPECT_FALSE(d.combo->IsListShown());
    EXPECT_EQ(ScreenPixel(kOrigin + underList), kOption) << "what the list covered shows again";
    EXPECT_EQ(ScreenPixel(kOrigin + QPoint(19, 85)), kSkin) << "and the border is gone";

    // The frame lets the pointer through to the option button beneath.
    Click(input, underList);
    EXPECT_EQ(d.dialog.calls, std::vector<std::string> { "option OPTION_A" });
}

TEST(ComboBox, ChoosingARowPutsItIntoTheEditPartAndAClickOnNoRowEmptiesIt)
{
    ComboDialog d;
    ASSERT_NE(d.combo, nullptr);
    ShowAt(d.dialog, kOrigin);
    XTestInput input;
    ASSERT_TRUE(input.IsAvailable());
    // The list's rows begin at y = 42. Keeping both rows under 48 pixels puts y = 90 (42 + 48)
    // below them but still inside the list.
    const int row = d.combo->List()->RowHeight();
    ASSERT_LT(2 * row, 48) << "room below the two rows";

    Click(input, QPoint(130, 30));
    // This clicks the middle of row 1. With 16-pixel rows it is y = 42 + 16 + 8 = 66.
    Click(input, QPoint(50, 42 + row + row / 2));
    EXPECT_EQ(d.EditText(), "JPG");
    EXPECT_FALSE(d.combo->IsListShown());
    EXPECT_TRUE(d.combo->List()->isHidden());

    Click(input, QPoint(130, 30));
    Click(input, QPoint(50, 42 + row / 2));
    EXPECT_EQ(d.EditText(), "Bmp");

    Click(input, QPoint(130, 30));
    // This click is in the list but on no row, so the list closes and the edit part is left empty.
    Click(input, QPoint(50, 90));
    EXPECT_EQ(d.EditText(), "");
    EXPECT_FALSE(d.combo->IsListShown());
}

TEST(ComboBox, PointerLeavingTheOpenComboBoxOverTheDialogClosesIt)
{
    ComboDialog d;
    ASSERT_NE(d.combo, nullptr);
    ShowAt(d.dialog, kOrigin);
    XTestInput input;
    ASSERT_TRUE(input.IsAvailable());

    Click(input, QPoint(130, 30));
    // (60, 60) is inside the open list. (200, 150) is outside the whole combo box but still over
    // the 300 x 200 dialog.
    input.MoveTo(kOrigin + QPoint(60, 60));
    EXPECT_TRUE(d.combo->IsListShown()) << "over the list";
    input.MoveTo(kOrigin + QPoint(200, 150));
    EXPECT_FALSE(d.combo->IsListShown());
    // Leaving closes the list without choosing a row.
    EXPECT_EQ(d.EditText(), "");
}

TEST(ComboBox, EachComboBoxWorksOnItsOwn)
{
    ComboDialog d(true);
    ASSERT_NE(d.combo, nullptr);
    // The boxes are indexed in key order, so entry 2 is index 1.
    CSkinComboFrame* other = d.dialog.m_arrComboBoxes.GetAt(1);
    ASSERT_NE(other, nullptr);
    other->AddString("Other");
    ShowAt(d.dialog, kOrigin);
    XTestInput input;
    ASSERT_TRUE(input.IsAvailable());

    // (270, 30) falls in the rightmost 20 columns of (160, 20) to (280, 60), the second box's
    // button.
    Click(input, QPoint(270, 30));
    EXPECT_TRUE(other->IsListShown());
    EXPECT_FALSE(d.combo->IsListShown());
    // x = 200 lies in the second list's columns, and the y is the middle of its first row; the
    // list shares the first box's top of 42.
    Click(input, QPoint(200, 42 + other->List()->RowHeight() / 2));
    EXPECT_EQ(other->Edit()->text(), "Other");
    EXPECT_EQ(d.EditText(), "");
}

TEST(ComboBox, BrokenEntriesDrawWhatTheyCan)
{
    // Reading the table: with no bitmap, the edit part keeps the full 120-pixel width but has no
    // height, and the button is 0 x 2. A rectangle narrower than the 20-pixel button, or given
    // backwards, leaves the edit part 0 wide while the button keeps 20 x 22.
    const struct {
        const char* name;
        std::string rect;
        std::string button;
        QSize edit;
        QSize drop;
    } cases[] = {
        { "no button bitmap", "20,20,140,60", "Missing.bmp", { 120, 0 }, { 0, 2 } },
        { "rectangle narrower than its button", "20,20,30,60", "Drop.bmp", { 0, 20 }, { 20, 22 } },
        { "rectangle given backwards", "140,60,20,20", "Drop.bmp", { 0, 20 }, { 20, 22 } },
    };
    for (const auto& c : cases) {
        SkinFixture skin;
        skin.WriteBitmap("Back.bmp", SolidImage(300, 200, kSkin));
        skin.WriteBitmap("Drop.bmp", SolidImage(80, 20, kDrop));
        ScrollBarSkin::Write(skin);
        // The seven colour fields are the small numbers 1 to 7.
        skin.WriteIni("[Screen]\nMain=Back.bmp\n[COMBOBOXINFO]\n1=C," + c.rect + "," + c.button + ",1,2,3,4,5,6,7,"
            + ScrollBarSkin::kFields + "\n");
        TestDialog dialog;
        dialog.LoadFrom(skin.IniPath());
        CSkinComboFrame* combo = dialog.m_arrComboBoxes.GetAt(0);
        ASSERT_NE(combo, nullptr) << c.name;
        EXPECT_EQ(combo->Edit()->size(), c.edit) << c.name;
        EXPECT_EQ(combo->Button()->size(), c.drop) << c.name;
        EXPECT_GE(combo->List()->height(), 50) << c.name;
        combo->AddString("row");
        ShowAt(dialog, kOrigin);
        // ToggleList opens the list directly. SettleX11 lets the X server catch up before the
        // screen state is read.
        combo->ToggleList();
        SettleX11();
        EXPECT_TRUE(combo->IsListShown()) << c.name;
        XTestInput input;
        // No expectation follows this click or the second toggle; they only drive the broken
        // layout through input.
        Click(input, combo->m_rcList.topLeft() + QPoint(2, 2));
        combo->ToggleList();
        SettleX11();
    }
}

} // namespace
