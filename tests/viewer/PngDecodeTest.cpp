#include "TestImages.h"

#include "viewer/PageSourceFactory.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <png.h>

namespace {

using namespace TestImages;

// Largest difference of any channel of any pixel.
int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* one = reinterpret_cast<const uint32_t*>(a.constScanLine(y));
        const auto* other = reinterpret_cast<const uint32_t*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (int shift = 0; shift < 32; shift += 8)
                largest = std::max(largest, std::abs(static_cast<int>((one[x] >> shift) & 0xFF)
                                                     - static_cast<int>((other[x] >> shift) & 0xFF)));
        }
    }
    return largest;
}

// Every layout a PNG can have decodes, row by row, to the pixels Qt's own
// reader makes of the file (16-bit samples may round one step apart). Not
// 16-bit RGB with a colour key: Qt 6.4's reader takes its rows for RGBA.
TEST(PngDecode, EveryLayoutMatchesQtsReader)
{
    QTemporaryDir folder;
    struct Case {
        const char* name;
        PngLayout layout;
        int tolerance;
    } const cases[] = {
        {"RGBA 8", {PNG_COLOR_TYPE_RGBA, 8}, 0},
        {"RGBA 16", {PNG_COLOR_TYPE_RGBA, 16}, 1},
        {"RGB 8", {PNG_COLOR_TYPE_RGB, 8}, 0},
        {"RGB 8 with a colour key", {PNG_COLOR_TYPE_RGB, 8, true}, 0},
        {"grey 1", {PNG_COLOR_TYPE_GRAY, 1}, 0},
        {"grey 4 with a colour key", {PNG_COLOR_TYPE_GRAY, 4, true}, 0},
        {"grey 8", {PNG_COLOR_TYPE_GRAY, 8}, 0},
        {"grey 16", {PNG_COLOR_TYPE_GRAY, 16}, 1},
        {"grey and alpha 8", {PNG_COLOR_TYPE_GRAY_ALPHA, 8}, 0},
        {"grey and alpha 16", {PNG_COLOR_TYPE_GRAY_ALPHA, 16}, 1},
        {"palette 8 with alpha", {PNG_COLOR_TYPE_PALETTE, 8}, 0},
        {"palette 2 with alpha", {PNG_COLOR_TYPE_PALETTE, 2}, 0},
        {"RGBA 8 interlaced", {PNG_COLOR_TYPE_RGBA, 8, false, true}, 0},
        {"palette 4 interlaced", {PNG_COLOR_TYPE_PALETTE, 4, false, true}, 0},
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(QStringLiteral("%1.png").arg(c.name));
        WritePng(path, 37, 23, c.layout);
        QString error;
        const std::unique_ptr<CPageSource> source = PageSourceFactory::Open(path, error);
        ASSERT_TRUE(source) << c.name << ": " << error.toStdString();
        ASSERT_EQ(source->PageSize(0), QSize(37, 23)) << c.name;
        const QImage ours = source->Render(0, QSize(37, 23), QRect(0, 0, 37, 23), error);
        ASSERT_EQ(ours.size(), QSize(37, 23)) << c.name << ": " << error.toStdString();
        const QImage qts = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_LE(LargestDifference(ours.convertToFormat(QImage::Format_ARGB32_Premultiplied), qts), c.tolerance)
            << c.name;
        // A clip of a shrunk page is that part of the whole shrunk page.
        const QImage half = source->Render(0, QSize(18, 11), QRect(0, 0, 18, 11), error);
        const QImage part = source->Render(0, QSize(18, 11), QRect(5, 3, 9, 6), error);
        EXPECT_EQ(part, half.copy(5, 3, 9, 6)) << c.name;
    }
}

} // namespace
