// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/MemDC.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>

namespace {

// The widget's own window colour: wherever the CMemDC paints nothing, this blue shows through, and
// that is how each test tells painted pixels from untouched ones.
const QColor kParent(0, 0, 255);

// A 40 x 40 widget whose paint handler paints through a CMemDC that
// `makeDC` builds and then runs `draw` on it, over a blue background of its
// own.
class PaintingWidget : public QWidget {
public:
    using MakeDC = std::function<std::unique_ptr<CMemDC>(QWidget&)>;
    PaintingWidget(MakeDC makeDC, std::function<void(CMemDC&)> draw)
        : m_makeDC(std::move(makeDC))
        , m_draw(std::move(draw))
    {
        resize(40, 40);
        // With auto-fill on, Qt paints the palette's Window colour before paintEvent runs, so the
        // widget starts out kParent.
        setAutoFillBackground(true);
        QPalette colors = palette();
        colors.setColor(QPalette::Window, kParent);
        setPalette(colors);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A fresh DC is built on every paint event and lives only until the event returns; `draw`
        // paints through it, never on the widget directly.
        const std::unique_ptr<CMemDC> dc = m_makeDC(*this);
        m_draw(*dc);
    }

private:
    MakeDC m_makeDC;
    std::function<void(CMemDC&)> m_draw;
};

QPixmap Filled(QSize size, QColor color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

TEST(MemDC, StartsFromTheBackgroundBeneathAndShowsWhatLiesBeneathWhereItHasNone)
{
    // The background beneath covers only 30 x 30 of the widget.
    const QPixmap beneath = Filled(QSize(30, 30), Qt::green);
    PaintingWidget widget(
        [&](QWidget& target) { return std::make_unique<CMemDC>(target, target.rect(), beneath); }, [](CMemDC&) {});
    // grab() renders the widget off screen, running paintEvent, so the widget never has to be
    // shown.
    const QImage shown = widget.grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), Qt::green);
    // The pixmap's last pixel, 29,29, is green; one step right, at 30,10, the widget's own blue
    // shows.
    EXPECT_EQ(shown.pixelColor(29, 29), Qt::green);
    EXPECT_EQ(shown.pixelColor(30, 10), kParent);
    EXPECT_EQ(shown.pixelColor(39, 39), kParent);
}

TEST(MemDC, DrawsInTheControlsCoordinatesAndLosesWhatFallsOutside)
{
    // Covers pixels 10 to 29 on each axis: 10 + 20 = 30 is the first pixel outside.
    const QRect paint(10, 10, 20, 20);
    PaintingWidget widget([&](QWidget& target) { return std::make_unique<CMemDC>(target, paint, QColor(Qt::yellow)); },
        [](CMemDC& dc) {
            // The fill spans the whole 40 x 40 widget, but only the part inside `paint` reaches
            // the screen.
            dc.fillRect(0, 0, 40, 40, Qt::red);
            dc.fillRect(12, 12, 2, 2, Qt::black);
        });
    const QImage shown = widget.grab().toImage();
    EXPECT_EQ(shown.pixelColor(10, 10), Qt::red);
    EXPECT_EQ(shown.pixelColor(29, 29), Qt::red);
    // The 2 x 2 square at 12,12 covers 12 and 13 and lands at 12,12 on screen, so the DC is not
    // shifted to the rectangle's origin. 14,14 lies just past the square.
    EXPECT_EQ(shown.pixelColor(12, 13), Qt::black) << "at the same coordinates";
    EXPECT_EQ(shown.pixelColor(14, 14), Qt::red);
    // Each point lies one pixel outside one edge of the 10..29 square.
    for (const QPoint outside : { QPoint(9, 15), QPoint(30, 15), QPoint(15, 9), QPoint(15, 30) })
        EXPECT_EQ(shown.pixelColor(outside), kParent) << outside.x() << "," << outside.y();
}

TEST(MemDC, StartsFromAColourOverTheWholeRectangle)
{
    const QRect paint(5, 5, 10, 10);
    PaintingWidget widget(
        [&](QWidget& target) { return std::make_unique<CMemDC>(target, paint, QColor(Qt::yellow)); }, [](CMemDC&) {});
    const QImage shown = widget.grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 5), Qt::yellow);
    EXPECT_EQ(shown.pixelColor(14, 14), Qt::yellow);
    // 5 + 10 = 15: the right and bottom edges are exclusive.
    EXPECT_EQ(shown.pixelColor(15, 15), kParent);
}

TEST(MemDC, EmptyRectanglePaintsNothing)
{
    // A null QRect: the test expects the DC to be inactive and the widget to keep its own colour.
    PaintingWidget widget([](QWidget& target) { return std::make_unique<CMemDC>(target, QRect(), QColor(Qt::yellow)); },
        [](CMemDC& dc) { EXPECT_FALSE(dc.isActive()); });
    EXPECT_EQ(widget.grab().toImage().pixelColor(0, 0), kParent);
}

} // namespace
