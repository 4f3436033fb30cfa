// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/viewer/support/TestImages.h"

#include "viewer/engines/GifDecoder.h"
#include "viewer/engines/MagickRuntime.h"
#include "viewer/engines/RowShrinking.h"

#include <Magick++.h>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {

using namespace TestImages;

// The whole first picture of `path` as our row decoder makes it.
QImage DecodeFirstPicture(const QString& path, std::string& error)
{
    const std::unique_ptr<CGifDecoder> decoder = CGifDecoder::Open(QFile::encodeName(path).toStdString(), error);
    if (!decoder)
        return {};
    const PixelSize size = decoder->Size();
    QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    if (!RowShrinking::Shrink(*decoder, size, { 0, 0, size.width, size.height },
            { reinterpret_cast<uint32_t*>(image.bits()), static_cast<size_t>(size.Area()) }, error))
        return {};
    return image;
}

// Noise in every colour a GIF can hold: its LZW stream fills the code
// table, widens its codes to 12 bits and clears the table again.
QImage Noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, static_cast<uint>(random()) | 0xFF000000);
    }
    return image;
}

// The first picture of each GIF decodes, row by row, to the pixels Qt's
// reader makes of it.
TEST(GifDecode, FirstPicturesMatchQtsReader)
{
    QTemporaryDir folder;
    WriteWithMagick(folder.filePath("quadrants.gif"), "GIF", { Quadrants(64, 48) });
    WriteWithMagick(folder.filePath("noise.gif"), "GIF", { Noise(300, 200) });
    WriteAnimatedGif(folder.filePath("animation.gif"));
    // A picture of 10 x 10 at (5, 5) of a 40 x 30 canvas, its white transparent.
    MagickRuntime::Ensure();
    Magick::Image small(Magick::Geometry(10, 10), Magick::Color("blue"));
    small.pixelColor(2, 3, Magick::Color("white"));
    small.transparent(Magick::Color("white"));
    small.page(Magick::Geometry(40, 30, 5, 5));
    small.write("GIF:" + QFile::encodeName(folder.filePath("offset.gif")).toStdString());
    // Rows stored in four passes; 21 rows leave the last pass short.
    Magick::Image interlaced(Magick::Geometry(33, 21), Magick::Color("red"));
    for (int y = 0; y < 21; ++y)
        interlaced.pixelColor(static_cast<size_t>(y), static_cast<size_t>(y), Magick::Color(y % 2 ? "blue" : "green"));
    interlaced.interlaceType(Magick::LineInterlace);
    interlaced.write("GIF:" + QFile::encodeName(folder.filePath("interlaced.gif")).toStdString());

    for (const char* name : { "quadrants.gif", "noise.gif", "animation.gif", "offset.gif", "interlaced.gif" }) {
        std::string error;
        const QImage ours = DecodeFirstPicture(folder.filePath(name), error);
        ASSERT_FALSE(ours.isNull()) << name << ": " << error;
        const QImage qts = QImage(folder.filePath(name)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(ours.size(), qts.size()) << name;
        int differing = 0;
        for (int y = 0; y < ours.height(); ++y) {
            for (int x = 0; x < ours.width(); ++x)
                differing += ours.pixel(x, y) != qts.pixel(x, y);
        }
        EXPECT_EQ(differing, 0) << name;
    }
}

// A picture whose stream ends early shows what it holds and is transparent
// after; codes past the table are damage, named with the row.
TEST(GifDecode, ShortAndDamagedStreams)
{
    QTemporaryDir folder;
    const QByteArray huge = HugeGif(16000);
    WriteBytes(folder.filePath("short.gif"), huge);
    std::string error;
    const std::unique_ptr<CGifDecoder> decoder
        = CGifDecoder::Open(QFile::encodeName(folder.filePath("short.gif")).toStdString(), error);
    ASSERT_TRUE(decoder) << error;
    EXPECT_EQ(decoder->Size(), (PixelSize { 16000, 16000 }));
    std::vector<uint32_t> row(16000);
    ASSERT_TRUE(decoder->Start(error));
    ASSERT_TRUE(decoder->ReadRow(row.data(), error)) << error;
    EXPECT_EQ(row[0], 0xFF000000u); // the few pixels the data holds: palette entry 0
    EXPECT_EQ(row[100], 0u); // then nothing

    QByteArray damaged = huge;
    damaged.replace(damaged.size() - 5, 3, QByteArray("\x02\xFF\xFF", 3)); // codes past the table
    WriteBytes(folder.filePath("damaged.gif"), damaged);
    EXPECT_TRUE(DecodeFirstPicture(folder.filePath("damaged.gif"), error).isNull());
    EXPECT_NE(error.find("GIF data is damaged"), std::string::npos) << error;
    EXPECT_NE(error.find("row 1 of 16000"), std::string::npos) << error;
}

} // namespace
