// SPDX-License-Identifier: GPL-3.0-or-later
// Labels, the caption, the time display and edit boxes on a real X server:
// what the screen shows of them.

#include "controls/Label.h"
#include "controls/SkinEdit.h"
#include "controls/SkinSlider.h"
#include "tests/skin/ScreenPixels.h"
#include "tests/support/SkinFixture.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>

namespace {

const QColor kSkin(30, 60, 200);
const QColor kBeneath(0, 200, 0);
const QColor kYellow(255, 255, 0);
const QPoint kOrigin(100, 100);

// A background in which no two neighbouring pixels are alike, so that a
// pixel drawn over it cannot pass for the background by chance.
QImage Gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 5) % 256, (y * 7) % 256, (x + y) % 64));
    }
    return image;
}

// Whether `pixel` is `color`, or as near as the smoothed edge of a glyph
// that is one pixel wide comes to it.
bool IsNear(QColor pixel, QColor color)
{
    constexpr int kSmoothing = 32;
    return std::abs(pixel.red() - color.red()) <= kSmoothing && std::abs(pixel.green() - color.green()) <= kSmoothing
        && std::abs(pixel.blue() - color.blue()) <= kSmoothing;
}

// The pixels of `block` (in the dialog) that the screen shows otherwise
// than `background` has them, in the block's coordinates.
std::vector<QPoint> Changed(const QImage& background, QRect block)
{
    const QImage screen = ScreenBlock(block.translated(kOrigin));
    std::vector<QPoint> changed;
    for (int y = 0; y < block.height(); ++y) {
        for (int x = 0; x < block.width(); ++x) {
            if (screen.pixel(x, y) != background.pixel(block.x() + x, block.y() + y))
                changed.emplace_back(x, y);
        }
    }
    return changed;
}

TEST(Label, DrawsItsTextOverAnUnchangedBackground)
{
    const QImage background = Gradient(300, 120);
    SkinFixture skin;
    skin.WriteBitmap("Back.bmp", background);
    skin.WriteIni("[Screen]\nMain=Back.bmp\n[LABELINFO]\n"
                  "1=LABEL_HELLO,10,10,110,60,Hi,Arial,12,0xFFFF00\n"
                  "2=LABEL_LONG,10,70,40,100,WWWWWWWWWW,Arial,12,0xFFFF00\n");
    TestDialog dialog;
    dialog.LoadFrom(skin.IniPath());
    CLabel* hello = dialog.FindLabel("LABEL_HELLO");
    ASSERT_NE(hello, nullptr);
    ShowAt(dialog, kOrigin);

    // The face the skin names, its stand-in on this system, at 12 points
    // seen at 96 dots per inch, in the normal weight.
    const QFontInfo font(hello->TextFont());
    EXPECT_EQ(font.family(), "Liberation Sans");
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_EQ(font.weight(), QFont::Normal);

    // Only the text's own box changes, from the top-left corner on.
    const QFontMetrics metrics(hello->TextFont());
    const QRect textBox = metrics.boundingRect(QRect(0, 0, 100, 50), Qt::AlignLeft | Qt::AlignTop, "Hi");
    const std::vector<QPoint> changed = Changed(background, QRect(10, 10, 100, 50));
    ASSERT_FALSE(changed.empty());
    for (const QPoint p : changed)
        EXPECT_TRUE(textBox.adjusted(-1, -1, 1, 1).contains(p)) << p.x() << "," << p.y();
    const QImage screen = ScreenBlock(QRect(kOrigin + QPoint(10, 10), QSize(100, 50)));
    EXPECT_TRUE(std::ranges::any_of(changed, [&](QPoint p) { return IsNear(screen.pixelColor(p), kYellow); }))
        << "the text in the skin's colour";

    // A line break starts a new line below the first.
    hello->SetCaptionText("A\r\nB");
    hello->update();
    SettleX11();
    const std::vector<QPoint> twoLines = Changed(background, QRect(10, 10, 100, 50));
    EXPECT_TRUE(std::ranges::any_of(twoLines, [&](QPoint p) { return p.y() > metrics.height(); }));

    // A text too long for its label is cut at the label's right edge.
    const std::vector<QPoint> cut = Changed(background, QRect(10, 70, 60, 30));
    EXPECT_TRUE(std::ranges::any_of(cut, [](QPoint p) { return p.x() >= 25; })) << "the text reaches the edge";
    EXPECT_TRUE(std::ranges::none_of(cut, [](QPoint p) { return p.x() >= 30; })) << "and goes no further";
}

TEST(Label, CaptionAndTimeDisplay)
{
    const QImage background = Gradient(300, 120);
    SkinFixture skin;
    skin.WriteBitmap("Back.bmp", background);
    skin.WriteBitmap("Channel.bmp", SolidImage(100, 6, Qt::red));
    skin.WriteBitmap("Thumb.bmp", SolidImage(8, 12, Qt::white));
    skin.WriteIni("[Screen]\nMain=Back.bmp\n"
                  "[CAPTION]\nCAPTION=unused,120,10,290,40,My Viewer,Tahoma,8,0x00FF00\n"
                  "[SLIDERINFO]\n1=SLIDER_PROGRESS,Channel.bmp,Thumb.bmp,Thumb.bmp,10,60,0,0,H,0,\n"
                  "[LABELINFO]\n1=LABEL_TIME,10,80,200,110,--:--,Arial,9,0xFFFF00\n");
    TestDialog dialog;
    dialog.LoadFrom(skin.IniPath());
    ShowAt(dialog, kOrigin);

    ASSERT_TRUE(dialog.m_pCaption);
    EXPECT_EQ(dialog.m_pCaption->CaptionText(), "My Viewer");
    EXPECT_EQ(dialog.m_pCaption->geometry(), QRect(120, 10, 170, 30));
    EXPECT_EQ(QFontInfo(dialog.m_pCaption->TextFont()).family(), "DejaVu Sans");
    EXPECT_EQ(QFontInfo(dialog.m_pCaption->TextFont()).pixelSize(), 11);
    EXPECT_FALSE(Changed(background, QRect(120, 10, 170, 30)).empty());

    CLabel* time = dialog.FindLabel("LABEL_TIME");
    CSkinSlider* progress = dialog.FindSlider("SLIDER_PROGRESS");
    ASSERT_NE(time, nullptr);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(time->CaptionText(), "00:00:00/02:00:00");
    EXPECT_TRUE(time->isHidden());
    EXPECT_TRUE(progress->isHidden());
    EXPECT_TRUE(Changed(background, QRect(10, 60, 190, 50)).empty()) << "neither shows";
}

TEST(EditBox, SkinColoursAndABorderTheWindowShapeKeeps)
{
    // The rows above the boxes have the transparent colour: the window's
    // shape leaves them out, all but the border's row.
    QImage background = SolidImage(300, 100, kSkin);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 300; ++x)
            background.setPixelColor(x, y, Qt::magenta);
    }
    SkinFixture skin;
    skin.WriteBitmap("Back.bmp", background);
    skin.WriteIni("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n[EDITBOXINFO]\n"
                  "1=EDIT_PAGE,20,20,120,40,0xE0E0E0,0x000080,0xFFFFFF,TRUE\n"
                  "2=EDIT_OF,150,20,250,40,0x202020,0xFFFFFF,0xFF0000,True\n");
    Backdrop beneath(QRect(0, 0, 600, 400), kBeneath);
    TestDialog dialog;
    dialog.LoadFrom(skin.IniPath());
    ASSERT_EQ(dialog.m_arrEditBoxes.GetSize(), 2);
    CSkinEdit* page = dialog.m_arrEditBoxes.GetAt(0);
    CSkinEdit* of = dialog.m_arrEditBoxes.GetAt(1);
    page->setText("HHHH");
    ShowAt(dialog, kOrigin);

    EXPECT_TRUE(page->isEnabled());
    EXPECT_FALSE(of->isEnabled()) << "only the exact TRUE enables";

    const QColor white(255, 255, 255);
    for (const QPoint border : { QPoint(19, 19), QPoint(60, 19), QPoint(120, 19), QPoint(19, 30), QPoint(120, 30),
             QPoint(60, 40), QPoint(120, 40) })
        EXPECT_EQ(ScreenPixel(kOrigin + border), white) << border.x() << "," << border.y();
    EXPECT_EQ(ScreenPixel(kOrigin + QPoint(60, 18)), kBeneath) << "cut out above the border";
    EXPECT_EQ(ScreenPixel(kOrigin + QPoint(18, 30)), kSkin);
    EXPECT_EQ(ScreenPixel(kOrigin + QPoint(121, 30)), kSkin);
    EXPECT_EQ(ScreenPixel(kOrigin + QPoint(149, 19)), QColor(255, 0, 0));
    EXPECT_EQ(ScreenPixel(kOrigin + QPoint(200, 41)), kSkin);

    EXPECT_EQ(ScreenPixel(kOrigin + QPoint(115, 35)), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(ScreenPixel(kOrigin + QPoint(245, 35)), QColor(0x20, 0x20, 0x20)) << "disabled, in the skin's colours";
    const QImage text = ScreenBlock(QRect(kOrigin + QPoint(20, 20), QSize(100, 20)));
    bool navy = false;
    for (int y = 0; y < text.height(); ++y) {
        for (int x = 0; x < text.width(); ++x)
            navy = navy || IsNear(text.pixelColor(x, y), QColor(0, 0, 0x80));
    }
    EXPECT_TRUE(navy) << "the text in the skin's text colour";
}

} // namespace
