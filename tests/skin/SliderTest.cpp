// SPDX-License-Identifier: GPL-3.0-or-later
// Skinned sliders on a real X server, driven by real pointer and key input.

#include "controls/SkinSlider.h"
#include "tests/skin/ScreenPixels.h"
#include "tests/support/SkinFixture.h"

#include <QPainter>
#include <QSignalSpy>
#include <X11/keysym.h>

namespace {

const QColor kSkin(30, 60, 200);
const QColor kChannel(220, 0, 0);
const QColor kThumb(0, 200, 0);
const QColor kActiveThumb(240, 240, 0);
const QPoint kOrigin(100, 100);
// The slider's top-left corner on the screen: (50, 40) in the dialog.
const QPoint kSlider = kOrigin + QPoint(50, 40);

// A 300 x 100 skin with the horizontal slider "SLIDER_SEEK": a 200 x 6
// channel, a 10 x 20 thumb whose top-left 2 x 2 pixels have the transparent
// colour and an active thumb without any.
void WriteSliderSkin(SkinFixture& skin)
{
    skin.WriteBitmap("Back.bmp", SolidImage(300, 100, kSkin));
    skin.WriteBitmap("Channel.bmp", SolidImage(200, 6, kChannel));
    skin.WriteBitmap("Thumb.bmp", SolidImage(10, 20, kThumb, 2));
    skin.WriteBitmap("ThumbActive.bmp", SolidImage(10, 20, kActiveThumb));
    skin.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n"
                  "[SLIDERINFO]\n1=SLIDER_SEEK,Channel.bmp,Thumb.bmp,ThumbActive.bmp,50,40,60,45,H,0,Seek\n");
}

std::string SliderReport(int pos)
{
    return "slider SLIDER_SEEK " + std::to_string(pos);
}

// A dialog built from the skin written into `skin`, shown at kOrigin.
class Slider : public ::testing::Test {
protected:
    // Builds and shows the dialog; the slider named `name`, or null.
    CSkinSlider* Show(const char* name)
    {
        dialog.LoadFrom(skin.IniPath());
        ShowAt(dialog, kOrigin);
        return dialog.FindSlider(name);
    }

    SkinFixture skin;
    TestDialog dialog;
};

TEST_F(Slider, DragReportsEveryMoveByNameAndDrawsTheThumbThroughItsMask)
{
    WriteSliderSkin(skin);
    CSkinSlider* slider = Show("SLIDER_SEEK");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->geometry(), QRect(50, 40, 200, 20)); // the size of its pictures
    QSignalSpy moved(slider, &CSkinSlider::moved);
    XTestInput input;
    ASSERT_TRUE(input.IsAvailable());

    // At rest: the channel is empty, the thumb at the start in its normal
    // picture, its cut-out corner showing the background.
    EXPECT_EQ(ScreenPixel(kSlider + QPoint(5, 15)), kThumb);
    EXPECT_EQ(ScreenPixel(kSlider + QPoint(0, 0)), kSkin);
    EXPECT_EQ(ScreenPixel(kSlider + QPoint(50, 9)), kSkin);

    input.MoveTo(kSlider + QPoint(5, 10));
    input.Press();
    ASSERT_EQ(moved.count(), 1) << "the press reports";
    // The third move goes down the slider: the position stays, and it
    // reports all the same.
    for (const QPoint to : { QPoint(20, 10), QPoint(60, 10), QPoint(60, 16), QPoint(100, 10) })
        input.MoveTo(kSlider + to);
    ASSERT_EQ(moved.count(), 5) << "every move reports, also one that changes nothing";
    EXPECT_EQ(moved.at(2).at(1), moved.at(3).at(1));
    EXPECT_EQ(slider->GetPos(), 3600); // (100 - 5) / 190 x 7200

    // While dragged: the active thumb, the channel filled up to its centre.
    EXPECT_EQ(ScreenPixel(kSlider + QPoint(100, 15)), kActiveThumb);
    EXPECT_EQ(ScreenPixel(kSlider + QPoint(95, 0)), kSkin) << "the active thumb is cut by the thumb's mask";
    EXPECT_EQ(ScreenPixel(kSlider + QPoint(50, 9)), kChannel);
    EXPECT_EQ(ScreenPixel(kSlider + QPoint(150, 9)), kSkin);
    EXPECT_EQ(ScreenPixel(kSlider + QPoint(50, 6)), kSkin) << "the channel is centred on the thumb";

    // Far beyond the end, outside the slider: the drag goes on, to the end.
    input.MoveTo(kSlider + QPoint(400, 80));
    EXPECT_EQ(slider->GetPos(), 7200);
    input.Release();
    EXPECT_EQ(moved.count(), 6) << "a release reports nothing";
    EXPECT_EQ(ScreenPixel(kSlider + QPoint(195, 15)), kThumb);
    EXPECT_EQ(ScreenPixel(kSlider + QPoint(150, 9)), kChannel);

    std::vector<std::string> expected;
    for (const QList<QVariant>& report : moved) {
        EXPECT_EQ(report.at(0).toInt(), 0);
        expected.push_back(SliderReport(report.at(1).toInt()));
    }
    EXPECT_EQ(dialog.calls, expected);
    EXPECT_EQ(dialog.calls.back(), SliderReport(7200));
    EXPECT_EQ(dialog.calls.front(), SliderReport(0));
}

TEST_F(Slider, KeysMoveItWithoutAReportUntilAReleaseHandsTheFocusBack)
{
    WriteSliderSkin(skin);
    CSkinSlider* slider = Show("SLIDER_SEEK");
    ASSERT_NE(slider, nullptr);
    XTestInput input;
    ASSERT_TRUE(input.IsAvailable());
    dialog.activateWindow();
    input.MoveTo(kOrigin + QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    slider->setFocus();
    SettleX11();

    const std::pair<unsigned long, int> keys[] = {
        { XK_Right, 1 },
        { XK_Down, 2 },
        { XK_Next, 22 },
        { XK_Left, 21 },
        { XK_Up, 20 },
        { XK_Prior, 0 },
        { XK_Left, 0 },
        { XK_End, 7200 },
        { XK_Right, 7200 },
        { XK_Prior, 7180 },
        { XK_Home, 0 },
    };
    for (const auto& [key, position] : keys) {
        input.Key(key);
        EXPECT_EQ(slider->GetPos(), position) << "after key " << key;
    }
    EXPECT_TRUE(dialog.calls.empty()) << "keys report nothing";
    EXPECT_EQ(ScreenPixel(kSlider + QPoint(5, 15)), kThumb);

    // A click puts the thumb where it is made; the release gives the focus
    // back to the dialog, so the keys no longer move the slider.
    input.MoveTo(kSlider + QPoint(100, 10));
    input.Press();
    input.Release();
    EXPECT_EQ(slider->GetPos(), 3600);
    EXPECT_EQ(dialog.calls, std::vector<std::string> { SliderReport(3600) });
    EXPECT_FALSE(slider->hasFocus());
    input.Key(XK_Right);
    EXPECT_EQ(slider->GetPos(), 3600);
}

TEST_F(Slider, VerticalChannelFillsFromTheThumbDown)
{
    skin.WriteBitmap("Back.bmp", SolidImage(300, 300, kSkin));
    skin.WriteBitmap("Channel.bmp", SolidImage(6, 200, kChannel));
    skin.WriteBitmap("Thumb.bmp", SolidImage(20, 10, kThumb, 2));
    skin.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n"
                  "[SLIDERINFO]\n1=SLIDER_VOLUME,Channel.bmp,Thumb.bmp,Thumb.bmp,50,40,0,0,V,3600,Volume\n");
    const CSkinSlider* slider = Show("SLIDER_VOLUME");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->geometry(), QRect(50, 40, 20, 200));

    // The thumb's centre at 95 + 5; the channel, 7 pixels in, below it only.
    EXPECT_EQ(ScreenPixel(kSlider + QPoint(10, 100)), kThumb);
    EXPECT_EQ(ScreenPixel(kSlider + QPoint(9, 150)), kChannel);
    EXPECT_EQ(ScreenPixel(kSlider + QPoint(9, 199)), kChannel);
    EXPECT_EQ(ScreenPixel(kSlider + QPoint(9, 50)), kSkin);
    EXPECT_EQ(ScreenPixel(kSlider + QPoint(6, 150)), kSkin);
}

} // namespace
