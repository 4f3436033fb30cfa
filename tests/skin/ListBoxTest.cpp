// SPDX-License-Identifier: GPL-3.0-or-later
// Skinned list boxes and their scroll bars on a real X server, driven by
// real pointer input and judged by the screen's pixels.

#include "controls/SkinListBox.h"
#include "controls/SkinScrollBar.h"
#include "tests/skin/ScreenPixels.h"
#include "tests/skin/ScrollBarSkin.h"
#include "tests/support/SkinFixture.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QWheelEvent>
#include <X11/keysym.h>

namespace {

using namespace ScrollBarSkin;

// The skin bitmap's colour; the list's own colours below match the description's fields 0xFAFAD2
// (kBack) and 0xA000A0 (kSelBack).
const QColor kSkin(30, 60, 90);
const QColor kBack(250, 250, 210);
const QColor kSelBack(160, 0, 160);
// Every dialog in these tests is shown here, so a skin coordinate plus kOrigin gives the screen
// coordinate.
const QPoint kOrigin(100, 100);
// The list's rectangle in the skin: (20, 20) to (220, 140).
const QPoint kList = kOrigin + QPoint(20, 20);
// The bar's top-left corner on the screen, once it has taken its place.
const QPoint kBar = kOrigin + QPoint(204, 20);
// The bar is as tall as the list: 140 - 20.
constexpr int kBarHeight = 120;

// A 300 x 200 skin with the list "LIST_FILES".
void WriteListSkin(SkinFixture& skin, const std::string& files = kFields)
{
    skin.WriteBitmap("Back.bmp", SolidImage(300, 200, kSkin));
    // Write adds the seven bar pictures that kFields names; a test that passes other file fields
    // can leave some of them unreachable.
    Write(skin);
    skin.WriteIni("[Screen]\nMain=Back.bmp\n[LISTBOXINFO]\n"
                  "1=LIST_FILES,20,20,220,140,0xFAFAD2,0x000000,0xA000A0,0xFFFFFF,"
        + files + "\n");
}

// A loaded list dialog with `rows` numbered rows. If the skin yields no list, list and bar stay
// null and each test's ASSERT_NE stops it.
struct ListDialog {
    SkinFixture skin;
    TestDialog dialog;
    CSkinListBox* list = nullptr;
    CSkinScrollBar* bar = nullptr;

    explicit ListDialog(int rows, const std::string& files = kFields)
    {
        WriteListSkin(skin, files);
        dialog.LoadFrom(skin.IniPath());
        list = dialog.m_arrListBoxes.GetAt(0);
        if (!list)
            return;
        bar = list->ScrollBar();
        for (int i = 0; i < rows; ++i)
            list->AddItem("file" + std::to_string(i + 1) + ".avi");
    }
    // Positions come from the list's own Qt scroll bar; the tests then check that the skinned
    // bar's thumb and pixels follow it.
    int Pos() const { return list->verticalScrollBar()->value(); }
    int Limit() const { return list->verticalScrollBar()->maximum(); }
};

TEST(ListBox, ReaderPlacesTheBarBesideTheNarrowedListAndSizesTheColumns)
{
    ListDialog d(0);
    ASSERT_NE(d.list, nullptr);
    ASSERT_NE(d.bar, nullptr);
    EXPECT_EQ(d.list->m_strName, "LIST_FILES");
    EXPECT_EQ(d.list->m_nIndex, 0);
    // The skin gives 200 x 120; the 16-pixel bar, as wide as its up arrow, is taken from the
    // list's right side, so the list keeps 184 and the bar starts at x 20 + 184 = 204.
    EXPECT_EQ(d.list->geometry(), QRect(20, 20, 184, 120));
    EXPECT_EQ(d.bar->geometry(), QRect(204, 20, 16, 120));
    EXPECT_EQ(d.bar->parentWidget(), &d.dialog) << "a sibling of the list";
    EXPECT_EQ(d.list->columnWidth(0), 35);
    // With 184 pixels, the text column gets 184 - 16 - 40 = 128, beside the 35 of the number
    // column.
    EXPECT_EQ(d.list->columnWidth(1), 184 - 16 - 40);
    EXPECT_EQ(d.list->font().family(), "Arial");

    // Loading again leaves one list and one bar.
    d.dialog.LoadFrom(d.skin.IniPath());
    // The bar is the dialog's child rather than the list's, so the dialog's bars are counted after
    // the second load.
    EXPECT_EQ(d.dialog.m_arrListBoxes.GetSize(), 1);
    EXPECT_EQ(d.dialog.findChildren<CSkinScrollBar*>().size(), 1);
}

TEST(ListBox, RowsAreNumberedAndTheNumberColumnGrowsForFourDigits)
{
    ListDialog d(1000);
    ASSERT_NE(d.list, nullptr);
    EXPECT_EQ(d.list->GetItemCount(), 1000);
    // Numbers are right-aligned in three places with a trailing dot; the thousandth row's number
    // takes five characters.
    EXPECT_EQ(d.list->GetItemText(0, 0), "  1.");
    EXPECT_EQ(d.list->GetItemText(0, 1), "file1.avi");
    EXPECT_EQ(d.list->GetItemText(999, 0), "1000.");
    EXPECT_EQ(d.list->GetItemText(999, 1), "file1000.avi");
    const int numbers = d.list->columnWidth(0);
    EXPECT_GE(numbers, d.list->fontMetrics().horizontalAdvance("1000."));
    // Both columns together keep 35 + 128 = 163 pixels, however wide "1000." makes the number
    // column.
    EXPECT_EQ(numbers + d.list->columnWidth(1), 35 + 184 - 16 - 40) << "the text column gives the room";
}

TEST(ListBox, ListThatFitsShowsAPlainBarAndOneThatScrollsShowsItsParts)
{
    ListDialog d(2);
    ASSERT_NE(d.list, nullptr);
    ShowAt(d.dialog, kOrigin);
    // Two rows fit, so the range is 0 and the bar shows the list's background at its top, middle
    // and bottom.
    EXPECT_EQ(d.Limit(), 0);
    for (const int y : { 2, 60, 118 })
        EXPECT_EQ(ScreenPixel(kBar + QPoint(8, y)), kBack) << y;

    for (int i = 0; i < 20; ++i)
        d.list->AddItem("more");
    SettleX11();
    EXPECT_GT(d.Limit(), 0);
    // With 16-pixel arrows and a 30-pixel thumb at position 0: y 2 is in the up arrow, y 20 in the
    // thumb (16 to 46), y 80 on the track and y 118 in the down arrow (104 to 120).
    EXPECT_EQ(ScreenPixel(kBar + QPoint(8, 2)), kUp);
    EXPECT_EQ(ScreenPixel(kBar + QPoint(8, 20)), kThumb);
    EXPECT_EQ(ScreenPixel(kBar + QPoint(8, 80)), kTrack);
    EXPECT_EQ(ScreenPixel(kBar + QPoint(8, 118)), kDown);
}

TEST(ListBox, ArrowClickScrollsOneLineAndAHeldArrowRepeatsUntilThePointerLeavesIt)
{
    ListDialog d(200);
    ASSERT_NE(d.list, nullptr);
    ShowAt(d.dialog, kOrigin);
    XTestInput input;
    ASSERT_TRUE(input.IsAvailable());
    // x 8 is the middle of the 16-pixel bar; y 112 lies in the down arrow and y 8 in the up arrow.
    const QPoint down = kBar + QPoint(8, kBarHeight - 8);
    const QPoint up = kBar + QPoint(8, 8);

    input.MoveTo(down);
    QElapsedTimer clock;
    clock.start();
    input.Press();
    // While the button is held, the arrow shows its pressed picture.
    EXPECT_EQ(ScreenPixel(down), kDownPressed);
    input.Release();
    // The one-line check applies only if the release came before the repeat delay; on a slow
    // machine a repeat may already have fired.
    if (clock.elapsed() < CSkinScrollBar::kRepeatDelayMs) {
        EXPECT_EQ(d.Pos(), 1) << "a short click scrolls exactly one line";
    }
    QTest::qWait(2 * CSkinScrollBar::kRepeatDelayMs);
    const int afterClick = d.Pos();
    // A repeat may have fired during the click, so only a lower bound holds here.
    EXPECT_GE(afterClick, 1);

    input.Press();
    QTest::qWait(CSkinScrollBar::kRepeatDelayMs + 10 * CSkinScrollBar::kRepeatIntervalMs);
    const int held = d.Pos();
    EXPECT_GE(held, afterClick + 4) << "repeats every 50 ms after 250 ms";
    // Off the arrow, still held: the repeat stops.
    input.MoveTo(kBar + QPoint(8, 70));
    // y 70 is on the track, below the arrow, while the button is still down.
    const int left = d.Pos();
    QTest::qWait(6 * CSkinScrollBar::kRepeatIntervalMs);
    EXPECT_EQ(d.Pos(), left);
    // Released off the bar: no page either.
    input.MoveTo(kBar + QPoint(60, 70));
    input.Release();
    EXPECT_EQ(d.Pos(), left);

    input.MoveTo(up);
    input.Press();
    input.Release();
    // Back on the up arrow, a short click takes off exactly one line.
    EXPECT_EQ(d.Pos(), left - 1);
}

TEST(ListBox, TrackClickPagesTowardTheClickAndAClickOnTheThumbScrollsNothing)
{
    ListDialog d(200);
    ASSERT_NE(d.list, nullptr);
    ShowAt(d.dialog, kOrigin);
    XTestInput input;
    ASSERT_TRUE(input.IsAvailable());
    // pageStep comes from the list's Qt scroll bar; needing more than 1 keeps a page distinct from
    // a line.
    const int page = d.list->verticalScrollBar()->pageStep();
    ASSERT_GT(page, 1);

    // y 90 lies below the thumb, which spans 16 to 46 at position 0, so the click pages down.
    input.MoveTo(kBar + QPoint(8, 90));
    input.Press();
    input.Release();
    EXPECT_EQ(d.Pos(), page);
    // A second click at the same point pages down once more.
    input.Press();
    input.Release();
    EXPECT_EQ(d.Pos(), 2 * page);

    // Five pixels into the thumb, wherever it now sits; pressing it must not move the view.
    const QPoint thumb = kBar + QPoint(8, d.bar->ThumbRect().y + 5);
    input.MoveTo(thumb);
    input.Press();
    input.Release();
    EXPECT_EQ(d.Pos(), 2 * page);

    // Above the thumb: a page up.
    input.MoveTo(kBar + QPoint(8, 17));
    input.Press();
    input.Release();
    EXPECT_EQ(d.Pos(), page);
}

TEST(ListBox, ThumbDraggedPastAnArrowStaysBesideItWhileTheListReachesItsEnd)
{
    ListDialog d(500);
    ASSERT_NE(d.list, nullptr);
    ShowAt(d.dialog, kOrigin);
    XTestInput input;
    ASSERT_TRUE(input.IsAvailable());

    // y 30 presses the thumb (16 to 46 at position 0); moving it 30 pixels lands between the ends.
    input.MoveTo(kBar + QPoint(8, 30));
    input.Press();
    input.MoveTo(kBar + QPoint(8, 60));
    EXPECT_GT(d.Pos(), 0);
    EXPECT_LT(d.Pos(), d.Limit());
    // x 30 is beyond the bar's 16-pixel width and y 180 far below it: the drag keeps tracking, and
    // the view stops at its end.
    input.MoveTo(kBar + QPoint(30, kBarHeight + 60));
    EXPECT_EQ(d.Pos(), d.Limit());
    // The thumb's bottom meets the down arrow's top: 120 - 16 - 30 = 74, so it spans 74 to 104.
    const int besideDown = kBarHeight - 16 - 30;
    EXPECT_EQ(d.bar->ThumbRect().y, besideDown);
    // y 103 is the thumb's last row, still in its pressed picture while held; y 73, just above it,
    // is track.
    EXPECT_EQ(ScreenPixel(kBar + QPoint(8, besideDown + 29)), kThumbPressed);
    EXPECT_EQ(ScreenPixel(kBar + QPoint(8, besideDown - 1)), kTrack);
    input.Release();
    EXPECT_EQ(d.bar->ThumbRect().y, besideDown);
    EXPECT_EQ(ScreenPixel(kBar + QPoint(8, besideDown + 29)), kThumb);

    // Dragging to 200 pixels above the bar stops at position 0, with the thumb at 16, right under
    // the up arrow.
    input.Drag(kBar + QPoint(8, besideDown + 10), kBar + QPoint(8, -200));
    EXPECT_EQ(d.Pos(), 0);
    EXPECT_EQ(d.bar->ThumbRect().y, 16);
}

TEST(ListBox, WheelAndKeysMoveTheViewAndTheThumbFollows)
{
    ListDialog d(200);
    ASSERT_NE(d.list, nullptr);
    ShowAt(d.dialog, kOrigin);
    XTestInput input;
    ASSERT_TRUE(input.IsAvailable());
    const int before = d.bar->ThumbRect().y;
    // An angle delta of -1200 is ten wheel notches toward the user, which scroll down; the event
    // goes straight to the viewport, not through the X server.
    QWheelEvent wheel(QPointF(10, 10), QPointF(kList + QPoint(10, 10)), QPoint(), QPoint(0, -120 * 10), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(d.list->viewport(), &wheel);
    EXPECT_GT(d.Pos(), 0);
    EXPECT_GT(d.bar->ThumbRect().y, before);

    // A click on a row gives the list the keys.
    d.dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d.dialog));
    input.MoveTo(kList + QPoint(60, 5));
    input.Press();
    input.Release();
    input.Key(XK_End);
    EXPECT_EQ(d.Pos(), d.Limit());
    // At the end the thumb rests against the down arrow at 74; y 103 is its last row.
    EXPECT_EQ(d.bar->ThumbRect().y, kBarHeight - 16 - 30);
    EXPECT_EQ(ScreenPixel(kBar + QPoint(8, kBarHeight - 17)), kThumb);
    input.Key(XK_Home);
    EXPECT_EQ(d.Pos(), 0);
    EXPECT_EQ(d.bar->ThumbRect().y, 16);
}

TEST(ListBox, SelectedRowsShowTheSelectedColoursAcrossTheWholeRow)
{
    ListDialog d(4);
    ASSERT_NE(d.list, nullptr);
    ShowAt(d.dialog, kOrigin);
    XTestInput input;
    ASSERT_TRUE(input.IsAvailable());
    // Rows share one height, so row r is centred at r * row + row / 2; x 180 lies past the 163
    // pixels of the two columns.
    const int row = d.list->RowHeight();
    // Right of the columns, in the row's empty end.
    const auto rowPixel = [&](int r) { return ScreenPixel(kList + QPoint(180, r * row + row / 2)); };

    // The press lands in the second row's text column.
    input.MoveTo(kList + QPoint(60, row + row / 2));
    input.Press();
    input.Release();
    EXPECT_EQ(rowPixel(1), kSelBack);
    EXPECT_EQ(rowPixel(0), kBack);
    // x 1, just inside the number column, shows the selection there too.
    EXPECT_EQ(ScreenPixel(kList + QPoint(1, row + 1)), kSelBack) << "the number column too";

    // Several rows at once.
    QItemSelectionModel* selection = d.list->selectionModel();
    // Select with Rows adds row 3 to the selection the click made, without clearing row 1.
    selection->select(d.list->model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    SettleX11();
    EXPECT_EQ(rowPixel(1), kSelBack);
    EXPECT_EQ(rowPixel(3), kSelBack);
    EXPECT_EQ(rowPixel(2), kBack);
    // Past the four rows only the background remains.
    EXPECT_EQ(ScreenPixel(kList + QPoint(180, 4 * row + 2)), kBack) << "below the rows";
}

TEST(ListBox, BrokenEntriesDrawWhatTheyCan)
{
    // A bar is as wide as its up arrow, which counts only with both of its
    // pictures, and never wider than the list.
    const struct {
        // Each case: a label for failure messages, the entry's rectangle and file fields, and the
        // expected list geometry and bar width.
        const char* name;
        std::string rect;
        std::string files;
        QRect list;
        int barWidth;
    } cases[] = {
        { "no scroll-bar bitmaps", "20,20,220,140", "a,b,c,d,e,f,g", { 20, 20, 200, 120 }, 0 },
        { "arrows taller than the list", "20,20,220,30", kFields, { 20, 20, 184, 10 }, 16 },
        { "list of no height", "20,20,220,20", kFields, { 20, 20, 184, 0 }, 16 },
        { "list given backwards", "220,140,20,20", kFields, { 220, 140, 0, 0 }, 0 },
        { "pressed pictures missing", "20,20,220,140", "Track.bmp,Up.bmp,x,Down.bmp,x,Thumb.bmp,x",
            { 20, 20, 200, 120 }, 0 },
    };
    // In the first case none of the named files exist; in the fourth the corners come reversed, so
    // the list sits at (220, 140) with no size and no room for a bar; in the last the pressed
    // pictures are missing, so the up arrow does not count and the bar gets no width.
    for (const auto& c : cases) {
        SkinFixture skin;
        skin.WriteBitmap("Back.bmp", SolidImage(300, 200, kSkin));
        Write(skin);
        skin.WriteIni("[Screen]\nMain=Back.bmp\n[LISTBOXINFO]\n1=LIST_FILES," + c.rect
            + ",0xFAFAD2,0x000000,0xA000A0,0xFFFFFF," + c.files + "\n");
        TestDialog dialog;
        dialog.LoadFrom(skin.IniPath());
        CSkinListBox* list = dialog.m_arrListBoxes.GetAt(0);
        ASSERT_NE(list, nullptr) << c.name;
        for (int i = 0; i < 50; ++i)
            list->AddItem("row");
        EXPECT_EQ(list->geometry(), c.list) << c.name;
        EXPECT_EQ(list->ScrollBar()->width(), c.barWidth) << c.name;
        // The text column keeps the same 40-pixel rule, clamped at 0: the reversed case gives
        // max(0 - 0 - 40, 0) = 0.
        EXPECT_EQ(list->columnWidth(1), std::max(c.list.width() - c.barWidth - 40, 0)) << c.name;
        ShowAt(dialog, kOrigin);
        // Drags, presses and held arrows on whatever bar there is.
        XTestInput input;
        // The bar's place in the dialog, shifted by kOrigin into screen coordinates for
        // XTestInput.
        const QRect bar = list->ScrollBar()->geometry().translated(kOrigin);
        // The test drags the bar's middle down, then holds its top-left corner, where an up arrow
        // would be, past the repeat delay; whatever size the bar has, the position must stay in
        // range.
        input.Drag(bar.center(), bar.center() + QPoint(0, 40));
        input.MoveTo(bar.topLeft() + QPoint(2, 2));
        input.Press();
        QTest::qWait(CSkinScrollBar::kRepeatDelayMs + 2 * CSkinScrollBar::kRepeatIntervalMs);
        input.Release();
        EXPECT_GE(list->verticalScrollBar()->value(), 0) << c.name;
        EXPECT_LE(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum()) << c.name;
    }
}

} // namespace
