// SPDX-License-Identifier: GPL-3.0-or-later
// The Change Skin menu on a real X server, reached with the real mouse.

#include "controls/SkinEdit.h"
#include "tests/app/OpenViewerDlg.h"
#include "tests/app/ScopedVariable.h"
#include "tests/support/XTestInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <X11/keysym.h>
#include <cstdlib>
#include <optional>

namespace {

// Reads what the display shows at one global point, by grabbing a 1 x 1 area of the whole screen,
// not what the widget painted.
QColor ScreenPixel(QPoint globalPos)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, globalPos.x(), globalPos.y(), 1, 1)
        .toImage()
        .pixelColor(0, 0);
}

// Allows up to 8 per channel: (100, 100, 100) and (107, 93, 100) are near, (109, 100, 100) is not.
bool Near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8
        && std::abs(a.blue() - b.blue()) <= 8;
}

// A point of the bare skin: inside the shape, over no control, away from
// the edges where a wrong shape would show, and where `wanted` holds.
template<class Wanted>
std::optional<QPoint> BareBackground(const OpenViewerDlg& dialog, Wanted wanted)
{
    const QImage& background = dialog.m_bmpBackground;
    // Scans a 7-pixel grid kept 20 pixels in from every edge. For a background 300 wide, x runs
    // 20, 27, … 279.
    for (int y = 20; y < background.height() - 20; y += 7) {
        for (int x = 20; x < background.width() - 20; x += 7) {
            const QPoint p(x, y);
            // The mask drops the alpha byte, so a pixel of colour 0xFF00FF is skipped whatever its
            // alpha. childAt rules out points covered by a control.
            if (!dialog.childAt(p) && (background.pixel(p) & 0xFFFFFF) != 0xFF00FF && wanted(p))
                return p;
        }
    }
    // No point qualifies; the callers assert on this.
    return std::nullopt;
}

std::optional<QPoint> BareBackground(const OpenViewerDlg& dialog)
{
    return BareBackground(dialog, [](QPoint) { return true; });
}

class SkinSwitchMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without XTest input the test fails here, not skips.
        ASSERT_TRUE(m_input.IsAvailable());
        // The skin and controls are built before the window shows. The fixed position keeps the
        // whole dialog on screen for the real pointer.
        m_dialog.OnInitDialog();
        m_dialog.move(60, 40);
        m_dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
        SettleX11();
    }
    void RightClick(QPoint globalPos)
    {
        m_input.MoveTo(globalPos);
        m_input.Press(3);
        m_input.Release(3);
    }
    QMenu* OpenMenu()
    {
        QMenu* menu = nullptr;
        // Polls until the active popup is a visible QMenu. On timeout menu may still be null,
        // which the callers' ASSERTs then catch.
        EXPECT_TRUE(QTest::qWaitFor([&menu] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu && menu->isVisible();
        })) << "no menu opened";
        SettleX11();
        return menu;
    }

    // Clicks `item` of the open `menu` and waits until the menu is gone.
    void ChooseItem(QMenu* menu, QAction* item)
    {
        // XTest moves the real pointer in screen coordinates, so the item's centre is mapped from
        // menu to global coordinates.
        m_input.MoveTo(menu->mapToGlobal(menu->actionGeometry(item).center()));
        m_input.Press();
        m_input.Release();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
        // qWait also processes events, giving the chosen command and its repaint time to run
        // before the checks.
        QTest::qWait(50);
        SettleX11();
    }

    // Members are built in declaration order and destroyed in reverse. So both XDG variables are
    // set before m_dialog is constructed, and they stay set until it is gone.
    XTestInput m_input;
    // The user's skin folder, empty at start; no system folder holds skins.
    QTemporaryDir m_skinData;
    const QString m_userSkins = m_skinData.filePath("skinview/skins");
    ScopedVariable m_dataHome { "XDG_DATA_HOME", m_skinData.path() };
    ScopedVariable m_dataDirs { "XDG_DATA_DIRS", m_skinData.filePath("system") };
    OpenViewerDlg m_dialog;
};

TEST_F(SkinSwitchMenu, ARightClickOnTheSkinOpensItAndAnItemSwitches)
{
    // Taken before the switch, so the new painting can be compared pixel by pixel.
    const QImage before = m_dialog.grab().toImage();
    const std::optional<QPoint> bare = BareBackground(m_dialog);
    ASSERT_TRUE(bare);
    RightClick(m_dialog.mapToGlobal(*bare));
    QMenu* menu = OpenMenu();
    ASSERT_EQ(menu, &m_dialog.ChangeSkinMenu());
    // Index 4 is the fifth of the eight skin items: Orange, Black, Purple, Blue, Red, …
    QAction* red = menu->actions().at(4);
    ASSERT_EQ(red->text(), "&Red");
    // Index 2 is the Purple item.
    EXPECT_TRUE(menu->actions().at(2)->isChecked()) << "the default package is the purple skin";
    EXPECT_FALSE(red->isChecked());

    const QPoint topLeft = m_dialog.pos();
    ChooseItem(menu, red);
    EXPECT_TRUE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.pos(), topLeft);
    EXPECT_TRUE(m_dialog.shown.empty());

    // The screen shows the new skin as the window paints it, where it
    // differs from the old.
    const QImage after = m_dialog.grab().toImage();
    // A bare point where the new painting differs from the old, so a screen pixel matching it
    // there can only come from the new skin.
    const std::optional<QPoint> shown
        = BareBackground(m_dialog, [&](QPoint p) { return !Near(after.pixelColor(p), before.pixelColor(p)); });
    ASSERT_TRUE(shown) << "the two skins look alike";
    // Polls the screen, since the X server may show the repaint later than the widget paints it.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return Near(ScreenPixel(m_dialog.mapToGlobal(*shown)), after.pixelColor(*shown));
    })) << "the screen does not show the new skin";

    // Right-clicks the new skin at a bare point, to show the menu still opens after the switch and
    // now marks Red.
    RightClick(m_dialog.mapToGlobal(*shown));
    menu = OpenMenu();
    ASSERT_EQ(menu, &m_dialog.ChangeSkinMenu());
    EXPECT_TRUE(red->isChecked());
    EXPECT_FALSE(menu->actions().at(2)->isChecked());
    // Escape goes through the real keyboard, as the menu holds the grab.
    m_input.Key(XK_Escape);
    EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    EXPECT_TRUE(m_dialog.isVisible()) << "Escape closes the menu, not the window";
}

// The items of packages in the user's skin folder are made as the menu
// opens; the mouse chooses them like the eight.
TEST_F(SkinSwitchMenu, APackageCopiedIntoTheUsersSkinFolderIsChosenWithTheMouse)
{
    // The user folder is made under XDG_DATA_HOME. The bundled Red.zip is copied as Mine.zip, and
    // its item shows as "Mine".
    ASSERT_TRUE(QDir().mkpath(m_userSkins));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/Red.zip", m_userSkins + "/Mine.zip"));
    const QImage before = m_dialog.m_bmpBackground;
    const std::optional<QPoint> bare = BareBackground(m_dialog);
    ASSERT_TRUE(bare);
    RightClick(m_dialog.mapToGlobal(*bare));
    QMenu* menu = OpenMenu();
    ASSERT_EQ(menu, &m_dialog.ChangeSkinMenu());
    // Checked before choosing, because the item list is only built as the menu opens.
    ASSERT_EQ(menu->actions().size(), 12) << "the eight, a separator, Mine, a separator, Open Skin Package";
    // After the eight skins and a separator, the user's package is the tenth action.
    QAction* mine = menu->actions().at(9);
    ASSERT_EQ(mine->text(), "Mine");
    EXPECT_FALSE(mine->isChecked());

    ChooseItem(menu, mine);
    EXPECT_TRUE(m_dialog.shown.empty());
    // The new background must differ from the copy taken before the choice, proving the package
    // was loaded.
    EXPECT_NE(m_dialog.m_bmpBackground, before);
    const std::optional<QPoint> shown = BareBackground(m_dialog);
    ASSERT_TRUE(shown);
    RightClick(m_dialog.mapToGlobal(*shown));
    menu = OpenMenu();
    ASSERT_EQ(menu, &m_dialog.ChangeSkinMenu());
    ASSERT_EQ(menu->actions().size(), 12);
    EXPECT_TRUE(menu->actions().at(9)->isChecked());
    EXPECT_FALSE(menu->actions().at(2)->isChecked());
    m_input.Key(XK_Escape);
    EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
}

TEST_F(SkinSwitchMenu, TheMenuKeyOpensItWhileAnEditBoxHasTheFocus)
{
    m_dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    // Focus on an edit box, so the key goes to that box and not to the dialog itself.
    m_dialog.m_arrEditBoxes.GetAt(1)->setFocus();
    m_input.Key(XK_Menu);
    EXPECT_EQ(OpenMenu(), &m_dialog.ChangeSkinMenu());
    m_input.Key(XK_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
}

TEST_F(SkinSwitchMenu, AnEditBoxKeepsItsOwnMenu)
{
    CSkinEdit* edit = m_dialog.m_arrEditBoxes.GetAt(1);
    ASSERT_NE(edit, nullptr);
    // A right-click in the middle of the edit box; the popup that opens must be the box's own.
    RightClick(edit->mapToGlobal(edit->rect().center()));
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu, &m_dialog.ChangeSkinMenu());
    m_input.Key(XK_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
}

} // namespace
