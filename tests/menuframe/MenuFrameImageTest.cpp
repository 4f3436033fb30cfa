// SPDX-License-Identifier: GPL-3.0-or-later
// The frame image over a grab of a high-density screen: the frame's pixels
// are the menu's, each a block of device pixels, but the screen beneath
// keeps every device pixel.

#include "menuframe/MenuFrameImage.h"

#include <gtest/gtest.h>

#include <QImage>
#include <utility>

namespace {

const MenuPalette kPalette { 0xE0E0E0, 0xFFFFFF, 0xC0C0C0, 0x000000, 0x808080 };
const QSize kMenu(24, 18);

// A screen whose neighbouring pixels all differ.
QImage Speckled(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 53 + y * 11) % 256, (x * 7 + y * 61) % 256, ((x ^ y) * 37) % 256));
    }
    return image;
}

QImage Opaque(const QImage& frame)
{
    return frame.convertToFormat(QImage::Format_RGB32);
}

TEST(MenuFrameImage, AGrabOfBlocksGivesTheSameFrameEnlarged)
{
    const QImage screen = Speckled(kMenu);
    const QImage atOne = PaintMenuFrame(kMenu, kPalette, {}, MenuShadowBlend::OverGrab, screen);
    for (const int scale : { 2, 3 }) {
        const QImage blocks = screen.scaled(kMenu * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QImage atScale = PaintMenuFrame(kMenu, kPalette, {}, MenuShadowBlend::OverGrab, blocks);
        ASSERT_EQ(atScale.size(), kMenu * scale) << scale;
        EXPECT_EQ(atScale.devicePixelRatio(), scale);
        EXPECT_EQ(atScale.deviceIndependentSize(), QSizeF(kMenu));
        EXPECT_EQ(Opaque(atScale), Opaque(atOne).scaled(kMenu * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation))
            << scale;
    }
}

TEST(MenuFrameImage, TheShadowKeepsTheDetailOfEveryDevicePixelBeneath)
{
    const QImage screen = Speckled(kMenu * 2);
    const QImage frame = PaintMenuFrame(kMenu, kPalette, {}, MenuShadowBlend::OverGrab, screen);
    ASSERT_EQ(frame.size(), kMenu * 2);
    // The shadow's darkest column, next to the menu's right edge, over the
    // middle of the height: the four device pixels of one menu pixel each
    // darken their own screen pixel.
    const int x = (kMenu.width() - 4) * 2;
    const int y = kMenu.height();
    EXPECT_NE(frame.pixel(x, y), frame.pixel(x + 1, y));
    EXPECT_NE(frame.pixel(x, y), frame.pixel(x, y + 1));
    for (const auto& [dx, dy] : { std::pair { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } })
        EXPECT_LE(qGray(frame.pixel(x + dx, y + dy)), qGray(screen.pixel(x + dx, y + dy))) << dx << "," << dy;
}

TEST(MenuFrameImage, AGrabOfAnotherSizeIsNotTakenForDevicePixels)
{
    EXPECT_EQ(DevicePixelsPerPixel(kMenu, Speckled(kMenu * 2)), 2);
    EXPECT_EQ(DevicePixelsPerPixel(kMenu, Speckled(kMenu)), 1);
    EXPECT_EQ(DevicePixelsPerPixel(kMenu, Speckled(QSize(48, 30))), 1);
    EXPECT_EQ(DevicePixelsPerPixel(kMenu, Speckled(QSize(47, 36))), 1);
    EXPECT_EQ(DevicePixelsPerPixel(kMenu, QImage()), 1);
    EXPECT_EQ(DevicePixelsPerPixel(QSize(), Speckled(kMenu)), 1);
}

} // namespace
