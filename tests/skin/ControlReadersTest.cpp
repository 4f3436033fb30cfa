// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of the slider, label, caption and edit box sections given
// broken entries: each control draws what it can, or nothing, and nothing
// crashes, hangs or divides by zero.

#include "controls/Label.h"
#include "controls/SkinEdit.h"
#include "controls/SkinSlider.h"
#include "tests/skin/TestDialog.h"
#include "tests/support/SkinFixture.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {

// The background colour, which no control here is painted in.
const QColor kSkin(30, 60, 200);

// `sections` is appended to a description that already names the background and the key colour
// 0xFF00FF. `check` runs once the dialog is loaded and shown.
struct BrokenEntry {
    const char* name;
    const char* sections; // after [Screen]
    std::function<void(TestDialog&)> check;
};

// This records a failure unless exactly one slider was read, and returns the first slider.
CSkinSlider& OnlySlider(TestDialog& dialog)
{
    EXPECT_EQ(dialog.m_arrSliders.GetSize(), 1);
    return *dialog.m_arrSliders.GetAt(0);
}

CLabel& OnlyLabel(TestDialog& dialog)
{
    EXPECT_EQ(dialog.m_arrLabels.GetSize(), 1);
    return *dialog.m_arrLabels.GetAt(0);
}

// Scans row by row and stops at the first matching pixel. An empty image gives false.
bool HasPixel(const QImage& image, const std::function<bool(QColor)>& wanted)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (wanted(image.pixelColor(x, y)))
                return true;
        }
    }
    return false;
}

// Presses and drags across a slider; the position it ends at.
int DragAcross(CSkinSlider& slider)
{
    // A full drag emits `moved` twice: once for the move and once for the release.
    QSignalSpy moved(&slider, &CSkinSlider::moved);
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(0, 0));
    QTest::mouseMove(&slider, QPoint(100, 3));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(100, 3));
    EXPECT_EQ(moved.count(), 2);
    return slider.GetPos();
}

// The slider fields go: name, channel, thumb, active thumb, x, y, two numbers, orientation,
// position, tip. The label fields go: name, left, top, right, bottom, text, face, point size,
// colour.
const BrokenEntry kBrokenEntries[] = {
    { "slider without thumb", "[SLIDERINFO]\n1=SLIDER_A,Channel.bmp,None.bmp,Thumb.bmp,10,10,0,0,H,0,tip\n",
        [](TestDialog& dialog) {
            CSkinSlider& slider = OnlySlider(dialog);
            EXPECT_EQ(slider.size(), QSize(200, 6)) << "the channel's size";
            EXPECT_EQ(DragAcross(slider), 3600) << "still dragged: 100 / 200 x 7200";
        } },
    { "slider without active thumb", "[SLIDERINFO]\n1=SLIDER_A,Channel.bmp,Thumb.bmp,,10,10,0,0,H,0,tip\n",
        [](TestDialog& dialog) { EXPECT_EQ(OnlySlider(dialog).size(), QSize(200, 6)); } },
    { "slider whose channel is no bitmap", "[SLIDERINFO]\n1=SLIDER_A,Junk.bmp,Thumb.bmp,Thumb.bmp,10,10,0,0,H,0,tip\n",
        [](TestDialog& dialog) {
            CSkinSlider& slider = OnlySlider(dialog);
            // With no usable channel, the slider takes its size from the thumb and has no distance
            // to drag along.
            EXPECT_EQ(slider.size(), QSize(10, 20)) << "the thumb's size";
            EXPECT_EQ(DragAcross(slider), 0) << "no track to move along";
        } },
    { "slider without thumb and channel", "[SLIDERINFO]\n1=SLIDER_A,,,,10,10,60,60,V,100,tip\n",
        [](TestDialog& dialog) {
            CSkinSlider& slider = OnlySlider(dialog);
            // Even with neither bitmap, the read position of 100 is kept; only dragging gives 0.
            EXPECT_EQ(slider.size(), QSize(0, 0));
            EXPECT_EQ(slider.GetPos(), 100);
            EXPECT_EQ(DragAcross(slider), 0);
        } },
    { "slider positions beyond the range",
        "[SLIDERINFO]\n1=SLIDER_A,Channel.bmp,Thumb.bmp,Thumb.bmp,10,10,0,0,H,9000,tip\n"
        "2=SLIDER_B,Channel.bmp,Thumb.bmp,Thumb.bmp,10,50,0,0,H,-5,tip\n",
        [](TestDialog& dialog) {
            // Positions are clamped into the range: 9000 becomes its top end, 7200, and -5 becomes
            // 0.
            EXPECT_EQ(dialog.FindSlider("SLIDER_A")->GetPos(), 7200);
            EXPECT_EQ(dialog.FindSlider("SLIDER_B")->GetPos(), 0);
        } },
    { "slider whose range is a single value",
        "[SLIDERINFO]\n1=SLIDER_A,Channel.bmp,Thumb.bmp,Thumb.bmp,10,10,0,0,H,0,tip\n",
        [](TestDialog& dialog) {
            CSkinSlider& slider = OnlySlider(dialog);
            // A range of one value must not divide by its zero width; every drag position maps to
            // 5.
            slider.SetRange(5, 5, true);
            EXPECT_EQ(DragAcross(slider), 5);
        } },
    { "label whose edges are the wrong way round", "[LABELINFO]\n1=LABEL_A,100,100,10,10,Text,Arial,10,0xFFFFFF\n",
        [](TestDialog& dialog) { EXPECT_TRUE(OnlyLabel(dialog).size().isEmpty()); } },
    { "label, edit box and caption of 0 x 0",
        "[LABELINFO]\n1=LABEL_A,20,20,20,20,Text,Arial,10,0xFFFFFF\n"
        "[EDITBOXINFO]\n1=EDIT_A,20,20,20,20,0,0,0,TRUE\n"
        "[CAPTION]\nCAPTION=x,20,20,20,20,Text,Arial,10,0xFFFFFF\n",
        [](TestDialog& dialog) {
            EXPECT_TRUE(OnlyLabel(dialog).size().isEmpty());
            EXPECT_TRUE(dialog.m_arrEditBoxes.GetAt(0)->size().isEmpty());
            EXPECT_TRUE(dialog.m_pCaption->size().isEmpty());
        } },
    { "controls far outside the background",
        "[LABELINFO]\n1=LABEL_A,100000,100000,100200,100030,Text,Arial,10,0xFFFFFF\n"
        "[SLIDERINFO]\n1=SLIDER_A,Channel.bmp,Thumb.bmp,Thumb.bmp,-100000,-100000,0,0,H,0,tip\n"
        "[EDITBOXINFO]\n1=EDIT_A,2000000000,5,2000000100,25,0,0,0,TRUE\n"
        "[CAPTION]\nCAPTION=x,290,140,2000000000,2000000000,Text,Arial,10,0xFFFFFF\n",
        [](TestDialog& dialog) {
            EXPECT_EQ(OnlyLabel(dialog).pos(), QPoint(100000, 100000));
            EXPECT_TRUE(OnlyLabel(dialog).Beneath().isNull());
            EXPECT_TRUE(OnlySlider(dialog).Beneath().isNull());
            // The caption starts inside the 300 x 150 background at (290, 140) but runs far past
            // it. Like the wholly outside label and slider, it still gets a null Beneath().
            EXPECT_TRUE(dialog.m_pCaption->Beneath().isNull()) << "partly outside";
        } },
    { "huge and zero point sizes",
        "[LABELINFO]\n1=LABEL_A,10,10,200,100,Text,Arial,2000000000,0xFFFFFF\n"
        "[CAPTION]\nCAPTION=x,10,110,200,140,Text,Arial,0,0xFFFFFF\n",
        [](TestDialog& dialog) {
            // The huge point size ends up as a font of 1000 pixels.
            EXPECT_EQ(OnlyLabel(dialog).TextFont().pixelSize(), 1000);
            EXPECT_EQ(dialog.m_pCaption->TextFont().pointSizeF(), QFont().pointSizeF()) << "0 keeps the starting size";
        } },
    { "unknown face", "[LABELINFO]\n1=LABEL_A,10,10,200,100,Text,No Such Face At All,10,0xFFFFFF\n",
        [](TestDialog& dialog) {
            // QFontInfo reports the face actually matched, so a non-empty family means some
            // installed face stands in.
            EXPECT_FALSE(QFontInfo(OnlyLabel(dialog).TextFont()).family().isEmpty()) << "some installed face";
        } },
    { "colour fields that are not numbers, or empty",
        "[LABELINFO]\n1=LABEL_A,10,10,200,40,Text,Arial,10,red\n2=LABEL_B,10,50,200,80,Text,Arial,10,\n"
        "[EDITBOXINFO]\n1=EDIT_A,10,90,100,110,blue,,#FFFFFF,TRUE\n",
        [](TestDialog& dialog) {
            // A channel sum under 60 counts as the black text.
            EXPECT_TRUE(HasPixel(dialog.FindLabel("LABEL_A")->grab().toImage(), [](QColor c) {
                return c.red() + c.green() + c.blue() < 60;
            })) << "text that is not a number reads as 0, black";
            EXPECT_TRUE(HasPixel(dialog.FindLabel("LABEL_B")->grab().toImage(), [](QColor c) {
                return c.red() > 200 && c.green() > 200 && c.blue() > 200;
            })) << "an empty field keeps the starting white";
            // The edit box's first colour field, "blue", sets the base, and its second, empty,
            // leaves the text colour.
            const QPalette colors = dialog.m_arrEditBoxes.GetAt(0)->palette();
            EXPECT_EQ(colors.color(QPalette::Base), Qt::black) << "not a number reads as 0";
            EXPECT_EQ(colors.color(QPalette::Text), Qt::black) << "empty keeps the starting colour";
        } },
};

TEST(ControlReaders, BrokenEntriesGiveControlsThatDrawWhatTheyCan)
{
    for (const BrokenEntry& entry : kBrokenEntries) {
        SCOPED_TRACE(entry.name);
        SkinFixture skin;
        // Junk.bmp begins with "BM" as a bitmap file does but holds no bitmap.
        skin.WriteBitmap("Back.bmp", SolidImage(300, 150, kSkin));
        skin.WriteBitmap("Channel.bmp", SolidImage(200, 6, Qt::red));
        skin.WriteBitmap("Thumb.bmp", SolidImage(10, 20, Qt::green, 2));
        skin.WriteFile("Junk.bmp", "BM but not a bitmap");
        skin.WriteIni(std::string("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n") + entry.sections);
        TestDialog dialog;
        dialog.LoadFrom(skin.IniPath());
        dialog.show();
        entry.check(dialog);
        // Everything painted once, off screen.
        EXPECT_EQ(dialog.grab().size(), QSize(300, 150));
    }
}

// How many of the widgets in `parent` are a `Kind`; not every control
// class has the meta-object that findChildren goes by.
template<class Kind>
int ChildrenOfKind(const QWidget& parent)
{
    // dynamic_cast also counts subclasses, so a caption that is a CLabel counts as a label. Only
    // direct children are looked at.
    return static_cast<int>(
        std::ranges::count_if(parent.children(), [](QObject* child) { return dynamic_cast<Kind*>(child) != nullptr; }));
}

// A second load of the same description replaces every control: one set,
// in key order, with the same indexes, and one caption.
TEST(ControlReaders, ReloadingLeavesOneSetInKeyOrder)
{
    SkinFixture skin;
    skin.WriteBitmap("Back.bmp", SolidImage(300, 150, kSkin));
    skin.WriteIni("[Screen]\nMain=Back.bmp\n"
                  "[SLIDERINFO]\n1=SLIDER_A,,,,0,0,0,0,H,0,\n2=SLIDER_B,,,,0,0,0,0,H,0,\n"
                  "[LABELINFO]\n1=LABEL_A,0,0,9,9,a,Arial,8,0\n2=LABEL_B,0,0,9,9,b,Arial,8,0\n"
                  "[EDITBOXINFO]\n1=EDIT_A,0,0,9,9,0,0,0,TRUE\n2=EDIT_B,0,0,9,9,0,0,0,TRUE\n"
                  "[CAPTION]\nCAPTION=x,0,0,9,9,Caption,Arial,8,0\n");
    TestDialog dialog;
    dialog.LoadFrom(skin.IniPath());
    // Each entry's name and index must show once after the second load.
    dialog.LoadFrom(skin.IniPath());

    auto names = [](const auto& list) {
        std::vector<std::string> found;
        for (const auto* control : list)
            found.push_back(control->m_strName + "@" + std::to_string(control->m_nIndex));
        return found;
    };
    EXPECT_EQ(names(dialog.m_arrSliders), (std::vector<std::string> { "SLIDER_A@0", "SLIDER_B@1" }));
    EXPECT_EQ(names(dialog.m_arrLabels), (std::vector<std::string> { "LABEL_A@0", "LABEL_B@1" }));
    EXPECT_EQ(names(dialog.m_arrEditBoxes), (std::vector<std::string> { "EDIT_A@0", "EDIT_B@1" }));
    // The caption is a CLabel too, so it is counted along with the two labels.
    EXPECT_EQ(ChildrenOfKind<CLabel>(dialog), 3) << "two labels and one caption";
    EXPECT_EQ(ChildrenOfKind<CSkinSlider>(dialog), 2);
    EXPECT_EQ(ChildrenOfKind<CSkinEdit>(dialog), 2);
}

} // namespace
