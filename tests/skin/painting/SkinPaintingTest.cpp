// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/painting/SkinPainting.h"
#include "tests/support/SkinFixture.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <random>

namespace {

constexpr COLORREF kMagenta = MakeColorRef(255, 0, 255);

TEST(LoadBitmapFile, ReadsBitmapsOfEveryDepthAsOpaque32Bit)
{
    SkinFixture skin;
    QImage colour = SolidImage(7, 5, QColor(10, 20, 30), 2, Qt::magenta);
    skin.WriteBitmap("24.bmp", colour);
    // The checks below expect the same pixel values from the indexed file, so these few colours
    // must survive the conversion exactly.
    QImage indexed = colour.convertToFormat(QImage::Format_Indexed8);
    ASSERT_TRUE(indexed.save(QString::fromStdString(skin.Folder() + "8.bmp"), "BMP"));
    QImage mono(9, 3, QImage::Format_Mono);
    mono.fill(1);
    ASSERT_TRUE(mono.save(QString::fromStdString(skin.Folder() + "1.bmp"), "BMP"));

    for (const char* name : { "24.bmp", "8.bmp" }) {
        QImage loaded;
        ASSERT_TRUE(LoadBitmapFile(skin.Folder() + name, loaded)) << name;
        // Whatever the file's depth, the loaded image is expected in the 32-bit RGB format.
        EXPECT_EQ(loaded.format(), QImage::Format_RGB32) << name;
        EXPECT_EQ(loaded.size(), QSize(7, 5)) << name;
        EXPECT_EQ(loaded.pixel(0, 0), qRgb(255, 0, 255)) << name;
        EXPECT_EQ(loaded.pixel(6, 4), qRgb(10, 20, 30)) << name;
    }
    QImage loaded;
    ASSERT_TRUE(LoadBitmapFile(skin.Folder() + "1.bmp", loaded));
    EXPECT_EQ(loaded.size(), QSize(9, 3));
}

TEST(LoadBitmapFile, AnythingElseFailsAndEmptiesTheImage)
{
    SkinFixture skin;
    skin.WriteBitmap("good.bmp", SolidImage(4, 4, Qt::blue));
    ASSERT_TRUE(SolidImage(4, 4, Qt::red).save(QString::fromStdString(skin.Folder() + "png.bmp"), "PNG"));
    skin.WriteFile("text.bmp", "not a bitmap");
    skin.WriteFile("empty.bmp", "");
    // A header that promises far more pixels than the file holds.
    skin.WriteFile("truncated.bmp",
        std::string("BM\x36\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00"
                    "\x00\x10\x00\x00\x00\x10\x00\x00\x01\x00\x18\x00",
            30));

    // A PNG under a .bmp name, text, an empty file, a truncated header, a missing file and an
    // empty name, which names the folder itself, must all fail.
    for (const char* name : { "png.bmp", "text.bmp", "empty.bmp", "truncated.bmp", "missing.bmp", "" }) {
        QImage image;
        // Loading a good bitmap first makes the image non-null, so the next check shows that a
        // failed load empties it.
        ASSERT_TRUE(LoadBitmapFile(skin.Folder() + "good.bmp", image));
        EXPECT_FALSE(LoadBitmapFile(skin.Folder() + name, image)) << name;
        EXPECT_TRUE(image.isNull()) << name;
    }
}

// The shape as one 1 x 1 region per pixel would give it.
QRegion PerPixelReference(const QImage& image, COLORREF key)
{
    // Starts from the whole rectangle and xors out each key pixel as a 1 x 1 square; each pixel is
    // visited once, so each key pixel is removed exactly once.
    QRegion region(image.rect());
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // The pixel's top byte is masked off, so only the 24 colour bits are compared with
            // ToRgbWord of the key.
            if ((image.pixel(x, y) & 0xFFFFFF) == ToRgbWord(key))
                region = region.xored(QRegion(x, y, 1, 1));
        }
    }
    return region;
}

TEST(BuildShapeRegion, EqualsThePerPixelRegion)
{
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        QImage image(1 + static_cast<int>(random() % 24), 1 + static_cast<int>(random() % 24), QImage::Format_RGB32);
        // density is the percentage of pixels, 0 to 99, that take the key colour, so the rounds
        // range from nearly solid to nearly all cut.
        const auto density = random() % 100;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, random() % 100 < density ? qRgb(255, 0, 255) : qRgb(0, 0, 255));
        }
        std::size_t removed = 0;
        const QRegion region = BuildShapeRegion(image, kMagenta, &removed);
        const QRegion reference = PerPixelReference(image, kMagenta);
        ASSERT_EQ(region, reference) << "round " << round;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(region.contains(QPoint(x, y)), image.pixel(x, y) != qRgb(255, 0, 255));
        }
        std::size_t keyPixels = 0;
        // The rectangles of a region do not overlap, so summing their areas counts the key pixels
        // exactly.
        for (const QRect& cut : QRegion(image.rect()) - reference)
            keyPixels += static_cast<std::size_t>(cut.width() * cut.height());
        EXPECT_EQ(removed, keyPixels);
    }
}

TEST(BuildShapeRegion, TakesImagesOfOtherFormats)
{
    QImage image = SolidImage(6, 6, Qt::blue, 3).convertToFormat(QImage::Format_RGB888);
    // An RGB888 image works too: its 3 x 3 top-left corner is the only part cut out.
    EXPECT_EQ(BuildShapeRegion(image, kMagenta), QRegion(0, 0, 6, 6) - QRegion(0, 0, 3, 3));
}

QImage Canvas()
{
    QImage canvas(20, 20, QImage::Format_RGB32);
    canvas.fill(Qt::green);
    return canvas;
}

TEST(DrawTransparentBitmap, LeavesOutTheKeyColourAndCopiesTheTopLeftPart)
{
    QImage canvas = Canvas();
    const QImage picture = SolidImage(10, 10, Qt::blue, 4);
    {
        QPainter painter(&canvas);
        // The 10 x 10 picture goes into a 6 x 6 rectangle at (5, 5), so only its top-left 6 x 6
        // part appears; its 4 x 4 key corner leaves canvas (5, 5) to (8, 8) green.
        DrawTransparentBitmap(painter, PrepareTransparentBitmap(picture, kMagenta), QRect(5, 5, 6, 6));
    }
    EXPECT_EQ(canvas.pixel(5, 5), QColor(Qt::green).rgb()); // key corner left out
    EXPECT_EQ(canvas.pixel(9, 9), QColor(Qt::blue).rgb()); // picture
    EXPECT_EQ(canvas.pixel(10, 10), QColor(Qt::blue).rgb());
    EXPECT_EQ(canvas.pixel(11, 11), QColor(Qt::green).rgb()); // beyond the rectangle
}

TEST(DrawTransparentBitmap, WithoutTransparentColourDrawsEveryPixel)
{
    QImage canvas = Canvas();
    {
        QPainter painter(&canvas);
        const QPixmap picture = PrepareTransparentBitmap(SolidImage(4, 4, Qt::blue, 2), kNoColor);
        DrawTransparentBitmap(painter, picture, QRect(0, 0, 4, 4));
        // A pixmap prepared from a null QImage draws nothing, leaving (9, 9) green.
        DrawTransparentBitmap(painter, PrepareTransparentBitmap(QImage(), kMagenta), QRect(8, 8, 4, 4));
    }
    // With kNoColor the magenta corner is drawn like any other pixel.
    EXPECT_EQ(canvas.pixel(0, 0), QColor(Qt::magenta).rgb());
    EXPECT_EQ(canvas.pixel(9, 9), QColor(Qt::green).rgb());
}

TEST(DrawBitmap, CopiesOneToOneFromTheTopLeftCorner)
{
    QImage canvas = Canvas();
    {
        QPainter painter(&canvas);
        // An 8 x 8 picture in a 20 x 20 rectangle is copied pixel for pixel, not scaled, so (8, 8)
        // stays green.
        DrawBitmap(painter, QPixmap::fromImage(SolidImage(8, 8, Qt::blue, 2, Qt::red)), QRect(0, 0, 20, 20));
    }
    EXPECT_EQ(canvas.pixel(1, 1), QColor(Qt::red).rgb());
    EXPECT_EQ(canvas.pixel(2, 2), QColor(Qt::blue).rgb());
    EXPECT_EQ(canvas.pixel(7, 7), QColor(Qt::blue).rgb());
    EXPECT_EQ(canvas.pixel(8, 8), QColor(Qt::green).rgb()); // not stretched
}

} // namespace
