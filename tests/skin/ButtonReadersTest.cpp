// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of BUTTONINFO, OPTIONINFO and CHECKINFO: what they build, the
// pictures the built controls draw, and what a broken skin gives.

#include "controls/SkinButton.h"
#include "controls/SkinCheckBox.h"
#include "controls/SkinOptionButton.h"
#include "tests/skin/ButtonStrip.h"
#include "tests/skin/TestDialog.h"
#include "tests/support/SkinFixture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPointer>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

namespace {

const QColor kBack(40, 40, 160);

// The dialog as it paints itself, its controls included.
QImage Shown(QWidget& dialog)
{
    QImage shown(dialog.size(), QImage::Format_RGB32);
    dialog.render(&shown);
    return shown;
}

TEST(ButtonReaders, BuildEveryEntryWithItsFields)
{
    SkinFixture skin;
    skin.WriteBitmap("Back.bmp", SolidImage(200, 100, kBack));
    skin.WriteBitmap("Strip.bmp", ButtonStrip(10, 10));
    skin.WriteIni("[Screen]\nMain=Back.bmp\n"
                  "[BUTTONINFO]\n1=BUTTON_OPEN,Strip.bmp,10,10,30,30,Open a file,FALSE\n"
                  "2=\n3=BUTTON_NEXT,Strip.bmp,40,10,60,30,Next page,TRUE\n"
                  "[OPTIONINFO]\n1=OPTION_A,Strip.bmp,10,40,30,60,First,F,TRUE\n"
                  "2=OPTION_B,Strip.bmp,40,40,60,60,Second,F,F\n"
                  "[CHECKINFO]\n1=CHECK_LOOP,Strip.bmp,10,70,30,90,Loop,TRUE,TRUE\n");
    TestDialog dialog;
    // Twice: the second load replaces the first one's controls.
    dialog.LoadFrom(skin.IniPath());
    QPointer<CSkinButton> first = dialog.m_arrButtons.GetAt(0);
    dialog.LoadFrom(skin.IniPath());
    EXPECT_TRUE(first.isNull());

    ASSERT_EQ(dialog.m_arrButtons.GetSize(), 2);
    const CSkinButton* open = dialog.m_arrButtons.GetAt(0);
    const CSkinButton* next = dialog.m_arrButtons.GetAt(1);
    EXPECT_EQ(open->m_strName, "BUTTON_OPEN");
    EXPECT_EQ(open->m_nIndex, 0);
    EXPECT_EQ(open->geometry(), QRect(10, 10, 20, 20));
    EXPECT_EQ(open->toolTip(), "Open a file");
    EXPECT_FALSE(open->m_bTwoImage);
    EXPECT_EQ(next->m_nIndex, 2); // key 3
    EXPECT_TRUE(next->m_bTwoImage);
    EXPECT_EQ(next->toolTip(), "Next page");
    for (const CSkinButton* button : dialog.m_arrButtons)
        EXPECT_FALSE(button->m_bChecked) << button->m_strName;

    ASSERT_EQ(dialog.m_arrOptionButtons.GetSize(), 2);
    EXPECT_TRUE(dialog.m_arrOptionButtons.GetAt(0)->m_bChecked);
    EXPECT_FALSE(dialog.m_arrOptionButtons.GetAt(1)->m_bChecked);
    EXPECT_EQ(dialog.m_arrOptionButtons.GetAt(1)->geometry(), QRect(40, 40, 20, 20));
    ASSERT_EQ(dialog.m_arrCheckBoxes.GetSize(), 1);
    const CSkinCheckBox* loop = dialog.m_arrCheckBoxes.GetAt(0);
    EXPECT_TRUE(loop->m_bChecked);
    EXPECT_TRUE(loop->m_bTwoImage);
    EXPECT_EQ(loop->m_strName, "CHECK_LOOP");

    // Their reports reach the dialog.
    QTest::mouseClick(dialog.m_arrButtons.GetAt(1), Qt::LeftButton);
    QTest::mouseClick(dialog.m_arrOptionButtons.GetAt(1), Qt::LeftButton);
    QTest::mouseClick(dialog.m_arrCheckBoxes.GetAt(0), Qt::LeftButton);
    EXPECT_EQ(dialog.calls, (std::vector<std::string> { "button BUTTON_NEXT", "option OPTION_B" }));
    EXPECT_FALSE(dialog.m_arrOptionButtons.GetAt(0)->m_bChecked);
    EXPECT_FALSE(loop->m_bChecked);
}

TEST(ButtonReaders, PlayIsShownAndPauseHiddenInTheirSharedPlace)
{
    SkinFixture skin;
    skin.WriteBitmap("Back.bmp", SolidImage(100, 50, kBack));
    skin.WriteBitmap("Play.bmp", ButtonStrip(10, 10));
    skin.WriteBitmap("Pause.bmp", ButtonStrip(10, 10, 0, Qt::magenta, 0, Qt::white));
    // Pause comes last, so without the rule it would lie on top.
    skin.WriteIni("[Screen]\nMain=Back.bmp\n[BUTTONINFO]\n1=BUTTON_PLAY,Play.bmp,10,10,30,30,Play\n"
                  "2=BUTTON_PAUSE,Pause.bmp,10,10,30,30,Pause\n");
    TestDialog dialog;
    dialog.LoadFrom(skin.IniPath());
    EXPECT_TRUE(dialog.FindButton("BUTTON_PAUSE")->isHidden());
    EXPECT_FALSE(dialog.FindButton("BUTTON_PLAY")->isHidden());
    EXPECT_EQ(Shown(dialog).pixelColor(20, 20), kNormalColour);
}

TEST(ButtonPictures, FramesAreStretchedToTheRectangleWithTheKeyColourCutOut)
{
    SkinFixture skin;
    skin.WriteBitmap("Back.bmp", SolidImage(200, 100, kBack));
    // Frames of 10 x 5 with a key-coloured corner pixel and three columns
    // left over, stretched to 20 x 10: the corner becomes 2 x 2.
    skin.WriteBitmap("Strip.bmp", ButtonStrip(10, 5, 1, Qt::magenta, 3));
    // Frames of 40 x 40 shrunk to 10 x 10: every fourth pixel.
    skin.WriteBitmap("Big.bmp", ButtonStrip(40, 40, 4, Qt::magenta));
    skin.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n"
                  "[BUTTONINFO]\n1=BUTTON_A,Strip.bmp,10,10,30,20,a\n2=BUTTON_OFF,Strip.bmp,40,10,60,20,off\n"
                  "3=BUTTON_SMALL,Big.bmp,70,10,80,20,small\n"
                  "[OPTIONINFO]\n1=OPTION_ON,Strip.bmp,10,30,30,40,on,F,TRUE\n"
                  "2=OPTION_TWO,Strip.bmp,40,30,60,40,two,TRUE,F\n"
                  "[CHECKINFO]\n1=CHECK_TWO_ON,Strip.bmp,70,30,90,40,two on,TRUE,TRUE\n");
    TestDialog dialog;
    dialog.LoadFrom(skin.IniPath());
    dialog.FindButton("BUTTON_OFF")->setEnabled(false);
    const QImage shown = Shown(dialog);

    const std::pair<QPoint, QColor> expected[] = {
        { { 10, 10 }, kBack }, { { 11, 11 }, kBack }, { { 12, 10 }, kNormalColour }, { { 10, 12 }, kNormalColour },
        { { 29, 19 }, kNormalColour }, { { 30, 19 }, kBack }, { { 41, 11 }, kBack }, { { 50, 15 }, kDisabledColour },
        { { 59, 19 }, kDisabledColour }, { { 70, 10 }, kBack }, { { 71, 10 }, kNormalColour },
        { { 79, 19 }, kNormalColour }, { { 11, 31 }, kBack }, { { 20, 35 }, kDownColour }, // checked: pressed
        { { 50, 35 }, kNormalColour }, // two images, unchecked
        { { 80, 35 }, kDownColour }, // two images, checked
    };
    for (const auto& [point, colour] : expected)
        EXPECT_EQ(shown.pixelColor(point), colour) << point.x() << "," << point.y();
    // The columns right of the four frames show nowhere.
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_NE(shown.pixelColor(x, y), kLeftoverColour) << x << "," << y;
    }
}

TEST(ButtonPictures, ButtonsBeyondThePlainWindowShowOnALargerBackground)
{
    // The dialog is smaller than this background until the load has given
    // it the background's size; the button lies outside the smaller size.
    SkinFixture skin;
    skin.WriteBitmap("Back.bmp", SolidImage(900, 600, kBack));
    skin.WriteBitmap("Strip.bmp", ButtonStrip(10, 10));
    skin.WriteIni("[Screen]\nMain=Back.bmp\n[BUTTONINFO]\n1=BUTTON_FAR,Strip.bmp,800,520,820,540,far\n");
    TestDialog dialog;
    dialog.resize(100, 100);
    dialog.LoadFrom(skin.IniPath());
    ASSERT_EQ(dialog.size(), QSize(900, 600));
    const QImage shown = Shown(dialog);
    EXPECT_EQ(shown.pixelColor(800, 520), kNormalColour);
    EXPECT_EQ(shown.pixelColor(819, 539), kNormalColour);
}

// A broken entry gives a control that draws what it can, or nothing: the
// window shows the probed colours and every entry still has its control.
struct BadInputCase {
    const char* what;
    const char* sections;
    std::vector<std::pair<QPoint, QColor>> probes;
};

const std::vector<std::pair<QPoint, QColor>> kNothing { { { 20, 20 }, kBack }, { { 100, 50 }, kBack } };

const BadInputCase kBadInput[] = {
    { "missing strip", "[BUTTONINFO]\n1=BUTTON_A,None.bmp,10,10,30,30,a\n", kNothing },
    { "a PNG named .bmp", "[BUTTONINFO]\n1=BUTTON_A,Png.bmp,10,10,30,30,a\n", kNothing },
    { "a text file", "[CHECKINFO]\n1=CHECK_A,Text.bmp,10,10,30,30,a,F,T\n", kNothing },
    { "strip narrower than four columns", "[OPTIONINFO]\n1=OPTION_A,Narrow.bmp,10,10,30,30,a,F,F\n", kNothing },
    { "right left of left", "[BUTTONINFO]\n1=BUTTON_A,Strip.bmp,30,10,10,30,a\n", kNothing },
    { "bottom above top", "[OPTIONINFO]\n1=OPTION_A,Strip.bmp,10,30,30,10,a,F,T\n", kNothing },
    { "0 x 0", "[BUTTONINFO]\n1=BUTTON_A,Strip.bmp,20,20,20,20,a\n", kNothing },
    { "far outside the background", "[CHECKINFO]\n1=CHECK_A,Strip.bmp,5000,5000,5040,5020,a,F,F\n", kNothing },
    { "far outside, up and left", "[BUTTONINFO]\n1=BUTTON_A,Strip.bmp,-5040,-5020,-5000,-5000,a\n", kNothing },
    { "only a name", "[BUTTONINFO]\n1=BUTTON_A\n", kNothing },
    // Wider than any widget: the button is as wide as Qt lets it be and
    // shows the part of its stretched frame that falls in the window.
    { "as wide as an int", "[BUTTONINFO]\n1=BUTTON_A,Strip.bmp,0,0,2147483647,2147483647,a\n",
        { { { 0, 0 }, kNormalColour }, { { 119, 59 }, kNormalColour } } },
    { "edges beyond the int range", "[BUTTONINFO]\n1=BUTTON_A,Strip.bmp,-99999999999,0,99999999999,30,a\n", kNothing },
    { "half outside", "[BUTTONINFO]\n1=BUTTON_A,Strip.bmp,100,-10,140,10,a\n",
        { { { 100, 0 }, kNormalColour }, { { 119, 9 }, kNormalColour }, { { 119, 10 }, kBack } } },
    // A colour that is not a number reads as black: the strip's black
    // corner is cut out.
    { "transparent colour not a number",
        "[TRANSPARENT]\nCOLOR=purple\n[BUTTONINFO]\n1=BUTTON_A,Dark.bmp,10,10,30,30,a\n",
        { { { 11, 11 }, kBack }, { { 20, 20 }, kNormalColour } } },
    // No transparent colour: nothing is cut out.
    { "no transparent colour", "[BUTTONINFO]\n1=BUTTON_A,Dark.bmp,10,10,30,30,a\n",
        { { { 11, 11 }, QColor(Qt::black) }, { { 20, 20 }, kNormalColour } } },
};

TEST(ButtonReaders, BadInputDrawsWhatItCanAndNeverFails)
{
    SkinFixture skin;
    skin.WriteBitmap("Back.bmp", SolidImage(120, 60, kBack));
    skin.WriteBitmap("Strip.bmp", ButtonStrip(10, 10));
    skin.WriteBitmap("Dark.bmp", ButtonStrip(10, 10, 2, Qt::black));
    skin.WriteBitmap("Narrow.bmp", SolidImage(3, 10, kNormalColour));
    QByteArray png;
    {
        QBuffer buffer(&png);
        ButtonStrip(10, 10).save(&buffer, "PNG");
    }
    skin.WriteFile("Png.bmp", png.toStdString());
    skin.WriteFile("Text.bmp", "BM not really a bitmap");
    for (const BadInputCase& c : kBadInput) {
        skin.WriteIni(std::string("[Screen]\nMain=Back.bmp\n") + c.sections);
        TestDialog dialog;
        dialog.LoadFrom(skin.IniPath());
        const int controls
            = dialog.m_arrButtons.GetSize() + dialog.m_arrOptionButtons.GetSize() + dialog.m_arrCheckBoxes.GetSize();
        EXPECT_EQ(controls, 1) << c.what;
        const QImage shown = Shown(dialog);
        for (const auto& [point, colour] : c.probes)
            EXPECT_EQ(shown.pixelColor(point), colour) << c.what << " at " << point.x() << "," << point.y();
    }
}

} // namespace
