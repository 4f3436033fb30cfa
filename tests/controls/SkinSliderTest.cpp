// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SkinSlider.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

const QColor kBeneath(0, 128, 128);
const QColor kThumb(0, 200, 0);
const QColor kMask(255, 0, 255);

std::string SaveBitmap(const QTemporaryDir& dir, const char* name, const QImage& image)
{
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, "BMP"));
    return path.toStdString();
}

// The slider is built with a copy of the skin beneath it, and draws that
// copy wherever its pictures leave its rectangle bare: beside the thumb,
// through the thumb's cut-out pixels, and along the channel not yet
// filled.
TEST(SkinSlider, DrawsThePixelsItWasBuiltWithWhereItsPicturesLeaveItBare)
{
    QTemporaryDir dir;
    QImage channel(40, 4, QImage::Format_RGB32);
    channel.fill(Qt::red);
    QImage thumb(10, 20, QImage::Format_RGB32);
    thumb.fill(kThumb);
    thumb.setPixelColor(0, 0, kMask);
    QPixmap beneath(40, 20);
    beneath.fill(kBeneath);

    QWidget parent;
    CSkinSlider slider(&parent, beneath);
    slider.SetMaskColor(MakeColorRef(255, 0, 255));
    ASSERT_TRUE(slider.LoadChannelBitmap(SaveBitmap(dir, "Channel.bmp", channel)));
    const std::string thumbPath = SaveBitmap(dir, "Thumb.bmp", thumb);
    ASSERT_TRUE(slider.LoadThumbBitmaps(thumbPath, thumbPath));
    ASSERT_EQ(slider.size(), QSize(40, 20));

    const QImage shown = slider.grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 10), kThumb);
    EXPECT_EQ(shown.pixelColor(0, 0), kBeneath) << "through the thumb's cut-out pixel";
    EXPECT_EQ(shown.pixelColor(30, 10), kBeneath) << "along the empty channel";
    EXPECT_EQ(shown.pixelColor(30, 2), kBeneath) << "beside the channel";
}

} // namespace
