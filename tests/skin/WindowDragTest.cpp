// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging the skinned window by its background, with real pointer input:
// on a bare X server the window moves itself, under a window manager the
// manager moves it.

#include "controls/Label.h"
#include "tests/skin/TestDialog.h"
#include "tests/support/SkinFixture.h"
#include "tests/support/XTestInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// How long a move may take to reach the window: the waits end as soon as it
// has, so the bound only matters on a machine too loaded to keep up.
constexpr int kMoveBoundMs = 10000;

class WindowDrag : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_input.IsAvailable());
        m_skin.WriteBitmap("Back.bmp", SolidImage(240, 160, QColor(40, 40, 160), 10));
        m_skin.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n");
        m_dialog.LoadFrom(m_skin.IniPath());
        m_dialog.move(200, 150);
        m_dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
        SettleX11();
        m_start = m_dialog.pos();
    }

    // Where the window should stand after the drag, and which mover the
    // press should have started.
    static CWindowDrag::Mode ExpectedMode()
    {
        return qgetenv("SKINVIEW_TEST_DISPLAY") == "X11_WM" ? CWindowDrag::Mode::System : CWindowDrag::Mode::Own;
    }

    // Drags from `from` (client coordinates) by `delta`; the mover that
    // the drag started, seen just before the button goes up.
    CWindowDrag::Mode DragBy(QPoint from, QPoint delta)
    {
        const QPoint global = m_dialog.mapToGlobal(from);
        m_input.MoveTo(global);
        m_input.Press();
        for (int i = 1; i <= 8; ++i)
            m_input.MoveTo(global + delta * i / 8);
        const CWindowDrag::Mode mode = m_dialog.m_drag.CurrentMode();
        m_input.Release();
        SettleX11();
        return mode;
    }

    // Whether a drag by `delta` in DragBy's steps brings the window to
    // where it should stand (QTRY_COMPARE reports nothing to GoogleTest, so
    // the wait is spelt out). The move begins at the first step past the
    // drag distance; a window manager moves the window from there.
    // The window manager begins the move at the first step past that
    // distance, or at a later one when Qt took in several motions at once.
    bool MovesBy(QPoint delta)
    {
        std::vector<QPoint> expected = { m_start + delta };
        if (ExpectedMode() == CWindowDrag::Mode::System) {
            int step = 1;
            while ((delta * step / 8).manhattanLength() < QApplication::startDragDistance())
                ++step;
            expected.clear();
            for (int began = step; began < 8; ++began)
                expected.push_back(m_start + delta - delta * began / 8);
        }
        const bool moved = QTest::qWaitFor(
            [&] { return std::find(expected.begin(), expected.end(), m_dialog.pos()) != expected.end(); },
            kMoveBoundMs);
        m_start = m_dialog.pos();
        return moved;
    }

    SkinFixture m_skin;
    TestDialog m_dialog;
    XTestInput m_input;
    QPoint m_start;
};

TEST_F(WindowDrag, PressOnTheBackgroundMovesTheWindow)
{
    EXPECT_EQ(DragBy(QPoint(120, 80), QPoint(70, 40)), ExpectedMode());
    EXPECT_TRUE(MovesBy(QPoint(70, 40))) << "the window stands at " << m_dialog.pos().x() << "," << m_dialog.pos().y();
    // And back again, the other way.
    DragBy(QPoint(60, 60), QPoint(-30, -50));
    EXPECT_TRUE(MovesBy(QPoint(-30, -50)))
        << "the window stands at " << m_dialog.pos().x() << "," << m_dialog.pos().y();
}

// A tap on a touchpad presses and releases at once. The window stays where
// it is, and does not follow the pointer afterwards (a move that the window
// manager started on the press would go on after the release).
TEST_F(WindowDrag, ATapMovesNothing)
{
    const QPoint global = m_dialog.mapToGlobal(QPoint(120, 80));
    for (int tap = 0; tap < 5; ++tap) {
        m_input.MoveTo(global);
        m_input.Click();
        for (int i = 1; i <= 8; ++i)
            m_input.MoveTo(global + QPoint(70, 40) * i / 8);
        QTest::qWait(100);
        EXPECT_EQ(m_dialog.pos(), m_start) << "tap " << tap;
        EXPECT_EQ(m_dialog.m_drag.CurrentMode(), CWindowDrag::Mode::None);
    }
}

// A pointer that trembles within the drag distance while pressed is still
// a click.
TEST_F(WindowDrag, APressThatBarelyMovesMovesNothing)
{
    const QPoint global = m_dialog.mapToGlobal(QPoint(120, 80));
    m_input.MoveTo(global);
    m_input.Press();
    m_input.MoveTo(global + QPoint(1, 1));
    m_input.Release();
    m_input.MoveTo(global + QPoint(60, 60));
    QTest::qWait(100);
    EXPECT_EQ(m_dialog.pos(), m_start);
}

TEST_F(WindowDrag, PressOnAControlMovesNothing)
{
    auto* button = new QPushButton("x", &m_dialog);
    button->setGeometry(20, 20, 60, 30);
    button->show();
    SettleX11();
    DragBy(QPoint(40, 30), QPoint(70, 40));
    EXPECT_EQ(m_dialog.m_drag.CurrentMode(), CWindowDrag::Mode::None);
    QTest::qWait(200);
    EXPECT_EQ(m_dialog.pos(), m_start);
}

TEST_F(WindowDrag, PressOnALabelMovesTheWindowToo)
{
    auto* label = new CLabel(&m_dialog);
    label->setGeometry(20, 20, 100, 40);
    label->show();
    SettleX11();
    EXPECT_EQ(DragBy(QPoint(50, 30), QPoint(25, 35)), ExpectedMode());
    EXPECT_TRUE(MovesBy(QPoint(25, 35))) << "the window stands at " << m_dialog.pos().x() << "," << m_dialog.pos().y();
}

} // namespace
