// SPDX-License-Identifier: GPL-3.0-or-later
// The button family under a real pointer on an X server: the pictures the
// screen shows as the pointer moves, presses and releases, and the reports
// the dialog receives.

#include "controls/SkinButton.h"
#include "controls/SkinCheckBox.h"
#include "controls/SkinOptionButton.h"
#include "tests/skin/ButtonStrip.h"
#include "tests/skin/TestDialog.h"
#include "tests/support/SkinFixture.h"
#include "tests/support/XTestInput.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <string>
#include <vector>

namespace {

const QColor kBack(40, 40, 160);
const QColor kPauseColour(Qt::white);
// Inside every button, away from its cut-out corner.
const QPoint kMiddle(10, 10);

class ButtonPointer : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_input.IsAvailable());
        m_skin.WriteBitmap("Back.bmp", SolidImage(140, 90, kBack));
        // Frames of 10 x 10 with a key-coloured corner pixel, stretched to
        // 20 x 20 buttons. Every entry has its two-image field: a missing
        // one would repeat the tooltip, and "Tip A" starts with a T.
        m_skin.WriteBitmap("Strip.bmp", ButtonStrip(10, 10, 1));
        m_skin.WriteBitmap("Pause.bmp", ButtonStrip(10, 10, 1, Qt::magenta, 0, kPauseColour));
        m_skin.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n"
                        "[BUTTONINFO]\n1=BUTTON_A,Strip.bmp,10,10,30,30,Tip A,F\n"
                        "2=BUTTON_TWO,Strip.bmp,40,10,60,30,Two,TRUE\n"
                        "3=BUTTON_PLAY,Strip.bmp,70,10,90,30,Play,F\n"
                        "4=BUTTON_PAUSE,Pause.bmp,70,10,90,30,Pause,F\n"
                        "5=BUTTON_OFF,Strip.bmp,100,10,120,30,Off,F\n"
                        "[OPTIONINFO]\n1=OPTION_A,Strip.bmp,10,50,30,70,A,F,TRUE\n"
                        "2=OPTION_B,Strip.bmp,40,50,60,70,B,F,TRUE\n"
                        "3=OPTION_AUDIOSTREAM1,Strip.bmp,70,50,90,70,Audio,F,TRUE\n"
                        "[CHECKINFO]\n1=CHECK_A,Strip.bmp,100,50,120,70,Check,F,F\n");
        m_dialog.LoadFrom(m_skin.IniPath());
        m_input.MoveTo(QPoint(20, 20)); // away from the window
        m_dialog.move(100, 100);
        m_dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
        SettleX11();
        m_start = m_dialog.pos();
    }

    QPoint At(const QWidget* control, QPoint local = kMiddle) const { return control->mapToGlobal(local); }
    void MoveOnto(const QWidget* control, QPoint local = kMiddle) { m_input.MoveTo(At(control, local)); }
    void Click(const QWidget* control)
    {
        MoveOnto(control);
        m_input.Press();
        m_input.Release();
    }

    CSkinButton* Button(const char* name) const { return m_dialog.FindButton(name); }
    CSkinOptionButton* Option(int position) const { return m_dialog.m_arrOptionButtons.GetAt(position); }

    SkinFixture m_skin;
    TestDialog m_dialog;
    XTestInput m_input;
    QPoint m_start;
};

// Whether the screen shows `expected` at `local` in `control`; repaints
// reach the screen a moment after the input that caused them.
testing::AssertionResult Shows(const QWidget* control, QColor expected, QPoint local = kMiddle)
{
    const QPoint at = control->mapToGlobal(local);
    QColor seen;
    for (int attempt = 0; attempt < 50; ++attempt) {
        seen = QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
        if (seen == expected)
            return testing::AssertionSuccess();
        QTest::qWait(10);
    }
    return testing::AssertionFailure() << "the screen shows " << seen.name().toStdString() << " instead of "
                                       << expected.name().toStdString();
}

using Calls = std::vector<std::string>;

TEST_F(ButtonPointer, HoverWhileOverPressedWhileHeldNormalAfterTheReleaseUntilTheNextMove)
{
    const CSkinButton* a = Button("BUTTON_A");
    EXPECT_TRUE(Shows(a, kNormalColour));
    MoveOnto(a);
    EXPECT_TRUE(Shows(a, kHoverColour));
    // The key-coloured corner shows the background, whatever the picture.
    EXPECT_TRUE(Shows(a, kBack, QPoint(1, 1)));
    m_input.Press();
    EXPECT_TRUE(Shows(a, kDownColour));
    EXPECT_TRUE(Shows(a, kBack, QPoint(0, 0)));
    m_input.Release();
    EXPECT_TRUE(Shows(a, kNormalColour));
    EXPECT_EQ(m_dialog.calls, Calls { "button BUTTON_A" });
    QTest::qWait(100);
    EXPECT_TRUE(Shows(a, kNormalColour));
    MoveOnto(a, kMiddle + QPoint(2, 1));
    EXPECT_TRUE(Shows(a, kHoverColour));
    MoveOnto(&m_dialog, QPoint(35, 40)); // the bare background
    EXPECT_TRUE(Shows(a, kNormalColour));
    EXPECT_EQ(m_dialog.pos(), m_start);
}

TEST_F(ButtonPointer, APressTakenAwayAndReleasedOutsideReportsNothing)
{
    const CSkinButton* a = Button("BUTTON_A");
    MoveOnto(a);
    m_input.Press();
    EXPECT_TRUE(Shows(a, kDownColour));
    // Held and moved off: neither pressed nor hovered. Back over it: the
    // pressed picture again, still without hover.
    MoveOnto(a, QPoint(25, 10));
    EXPECT_TRUE(Shows(a, kNormalColour));
    MoveOnto(a, QPoint(19, 10));
    EXPECT_TRUE(Shows(a, kDownColour));
    MoveOnto(a, QPoint(10, 20)); // the first row below: outside
    EXPECT_TRUE(Shows(a, kNormalColour));
    m_input.Release();
    EXPECT_TRUE(Shows(a, kNormalColour));
    EXPECT_EQ(m_dialog.calls, Calls {});
    // The press went to the button, not to the window's dragging.
    EXPECT_EQ(m_dialog.pos(), m_start);
    MoveOnto(a);
    EXPECT_TRUE(Shows(a, kHoverColour));
}

TEST_F(ButtonPointer, TwoImageModeShowsOnlyTheNormalPicture)
{
    const CSkinButton* two = Button("BUTTON_TWO");
    MoveOnto(two);
    EXPECT_TRUE(Shows(two, kNormalColour));
    m_input.Press();
    QTest::qWait(50);
    EXPECT_TRUE(Shows(two, kNormalColour));
    m_input.Release();
    EXPECT_TRUE(Shows(two, kNormalColour));
    EXPECT_EQ(m_dialog.calls, Calls { "button BUTTON_TWO" });
}

TEST_F(ButtonPointer, ADisabledButtonShowsItsDisabledPictureAndReportsNothing)
{
    CSkinButton* off = Button("BUTTON_OFF");
    MoveOnto(off);
    EXPECT_TRUE(Shows(off, kHoverColour));
    off->setEnabled(false);
    EXPECT_TRUE(Shows(off, kDisabledColour));
    MoveOnto(off, kMiddle + QPoint(3, 3));
    m_input.Press();
    QTest::qWait(50);
    EXPECT_TRUE(Shows(off, kDisabledColour));
    m_input.Release();
    EXPECT_TRUE(Shows(off, kDisabledColour));
    EXPECT_EQ(m_dialog.calls, Calls {});
    off->setEnabled(true);
    MoveOnto(&m_dialog, QPoint(135, 40));
    EXPECT_TRUE(Shows(off, kNormalColour));
    EXPECT_EQ(m_dialog.pos(), m_start);
}

TEST_F(ButtonPointer, ACheckBoxTogglesOnEveryReleaseAndIgnoresThePointerWhileChecked)
{
    CSkinCheckBox* check = m_dialog.m_arrCheckBoxes.GetAt(0);
    QSignalSpy reports(check, &CSkinButton::released);
    MoveOnto(check);
    EXPECT_TRUE(Shows(check, kHoverColour));
    Click(check);
    EXPECT_TRUE(check->m_bChecked);
    EXPECT_TRUE(Shows(check, kDownColour));
    MoveOnto(check, kMiddle + QPoint(2, 2));
    QTest::qWait(50);
    EXPECT_TRUE(Shows(check, kDownColour));
    EXPECT_FALSE(check->m_bMouseOver);
    Click(check);
    EXPECT_FALSE(check->m_bChecked);
    EXPECT_TRUE(Shows(check, kNormalColour));
    MoveOnto(check, kMiddle + QPoint(1, 1));
    EXPECT_TRUE(Shows(check, kHoverColour));
    ASSERT_EQ(reports.count(), 2);
    EXPECT_EQ(reports.at(0).at(0).toInt(), 0);
    EXPECT_EQ(reports.at(1).at(0).toInt(), 0);
    // A check box tells nobody its name.
    EXPECT_EQ(m_dialog.calls, Calls {});
}

TEST_F(ButtonPointer, OptionsFormOneGroupApartFromAudioStreamOne)
{
    CSkinOptionButton* a = Option(0);
    CSkinOptionButton* b = Option(1);
    CSkinOptionButton* audio = Option(2);
    for (const CSkinOptionButton* option : { a, b, audio })
        EXPECT_TRUE(Shows(option, kDownColour)) << option->m_strName;
    // Checked: the pointer changes nothing.
    MoveOnto(a);
    QTest::qWait(50);
    EXPECT_TRUE(Shows(a, kDownColour));

    Click(b);
    EXPECT_TRUE(Shows(a, kNormalColour));
    EXPECT_TRUE(Shows(b, kDownColour));
    EXPECT_TRUE(Shows(audio, kDownColour));
    // Released again while checked: stays checked, reports again.
    Click(b);
    EXPECT_TRUE(Shows(b, kDownColour));
    EXPECT_TRUE(b->m_bChecked);

    Click(a);
    EXPECT_TRUE(Shows(a, kDownColour));
    EXPECT_TRUE(Shows(b, kNormalColour));
    EXPECT_TRUE(Shows(audio, kDownColour));
    // The ungrouped option unchecks all the others.
    Click(audio);
    EXPECT_TRUE(Shows(a, kNormalColour));
    EXPECT_TRUE(Shows(b, kNormalColour));
    EXPECT_TRUE(Shows(audio, kDownColour));
    EXPECT_EQ(m_dialog.calls,
        (Calls { "option OPTION_B", "option OPTION_B", "option OPTION_A", "option OPTION_AUDIOSTREAM1" }));
}

TEST_F(ButtonPointer, PlayIsTheOneShownInThePlaceItSharesWithPause)
{
    const CSkinButton* play = Button("BUTTON_PLAY");
    EXPECT_TRUE(Button("BUTTON_PAUSE")->isHidden());
    EXPECT_TRUE(Shows(play, kNormalColour));
    Click(play);
    EXPECT_EQ(m_dialog.calls, Calls { "button BUTTON_PLAY" });
}

TEST_F(ButtonPointer, TheTooltipShowsTheLatestText)
{
    // Tooltips show in the active window only.
    m_dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    CSkinButton* a = Button("BUTTON_A");
    MoveOnto(a);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text(), "Tip A");
    MoveOnto(&m_dialog, QPoint(35, 40));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));

    a->SetTipText("Open a file");
    MoveOnto(a);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible() && QToolTip::text() == "Open a file"; }, 3000))
        << QToolTip::text().toStdString();
}

} // namespace
