// SPDX-License-Identifier: GPL-3.0-or-later
// The focus mark as it lands on a control's pixels: white and black dots
// that show on any skin, the skin's own colour, and the high-contrast
// theme's highlight, twice as wide.

#include "base/FocusMark.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>
#include <set>

namespace {

const QColor kSkin(0x40, 0x60, 0x80);

// The colours of the pixels `inset` pixels inside the edge of a 40 x 30
// control of kSkin after the mark was drawn on it.
std::set<QRgb> RingColours(const QImage& marked, int inset)
{
    std::set<QRgb> colours;
    const QRect ring = marked.rect().adjusted(inset, inset, -inset, -inset);
    for (int x = ring.left(); x <= ring.right(); ++x) {
        colours.insert(marked.pixel(x, ring.top()));
        colours.insert(marked.pixel(x, ring.bottom()));
    }
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        colours.insert(marked.pixel(ring.left(), y));
        colours.insert(marked.pixel(ring.right(), y));
    }
    return colours;
}

QImage Marked(const QWidget& control)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(kSkin);
    {
        QPainter painter(&image);
        FocusMark::Paint(painter, image.rect(), control);
    }
    return image;
}

TEST(FocusMark, ShowsOnAnySkinInTheSkinsColourAndWiderInHighContrast)
{
    QWidget control;
    const QPalette usual = QApplication::palette();

    // White and black dots, one pixel wide.
    EXPECT_EQ(RingColours(Marked(control), 0), (std::set<QRgb> { qRgb(255, 255, 255), qRgb(0, 0, 0) }));
    EXPECT_EQ(RingColours(Marked(control), 1), std::set<QRgb> { kSkin.rgb() });

    // The skin's colour, dotted over the skin.
    FocusMark::SetSkinColour(control, Qt::yellow);
    EXPECT_EQ(RingColours(Marked(control), 0), (std::set<QRgb> { QColor(Qt::yellow).rgb(), kSkin.rgb() }));

    // A high-contrast theme: its highlight, two pixels wide, whatever the
    // skin says.
    QPalette contrast(usual);
    contrast.setColor(QPalette::Window, Qt::black);
    contrast.setColor(QPalette::WindowText, Qt::white);
    contrast.setColor(QPalette::Highlight, Qt::cyan);
    QApplication::setPalette(contrast);
    const QImage high = Marked(control);
    QApplication::setPalette(usual);
    EXPECT_EQ(RingColours(high, 0), std::set<QRgb> { QColor(Qt::cyan).rgb() });
    EXPECT_EQ(RingColours(high, 1), std::set<QRgb> { QColor(Qt::cyan).rgb() });
    EXPECT_EQ(RingColours(high, 2), std::set<QRgb> { kSkin.rgb() });
}

} // namespace
