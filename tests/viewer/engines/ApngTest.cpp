// SPDX-License-Identifier: GPL-3.0-or-later
// Animated PNGs: frames made by the format's own assembler are composed
// as its own disassembler composes them, and files built chunk by chunk
// show what each field asks and how damage is met.

#include "tests/viewer/support/AnimatedPng.h"
#include "tests/viewer/support/TestImages.h"
#include "tests/viewer/support/ToolFolder.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace TestImages;

// The largest channel difference between `a` and `b`, premultiplied, so
// the colour of a fully transparent pixel does not count; 1000 when their
// sizes differ.
int Difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1000;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const uint32_t*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const uint32_t*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            for (const int shift : { 0, 8, 16, 24 })
                worst = std::max(worst, std::abs(int(p[column] >> shift & 0xFF) - int(q[column] >> shift & 0xFF)));
        }
    }
    return worst;
}

QImage Filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Five frames of 48 x 36 that change in parts, as the frames of an
// animation do, with a hole, half-transparent pixels and a frame that
// empties most of the canvas, so an assembler reaches for every way to
// store a frame as a part of the canvas.
std::vector<QImage> ChangingFrames()
{
    std::vector<QImage> frames;
    QImage frame = Quadrants(48, 36).convertToFormat(QImage::Format_ARGB32);
    QPainter(&frame).setCompositionMode(QPainter::CompositionMode_Source);
    const auto paint = [&](QRect rect, QColor colour) {
        QPainter painter(&frame);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect, colour);
    };
    paint(QRect(4, 4, 8, 8), Qt::transparent);
    frames.push_back(frame);
    paint(QRect(20, 10, 6, 6), Qt::blue);
    frames.push_back(frame);
    paint(QRect(30, 20, 10, 10), QColor(255, 255, 255, 128));
    frames.push_back(frame);
    frame.fill(Qt::transparent);
    paint(QRect(0, 30, 48, 3), Qt::red);
    frames.push_back(frame);
    {
        QPainter painter(&frame);
        painter.drawImage(QPoint(18, 8), Noise(12, 12, 7));
    }
    frames.push_back(frame);
    return frames;
}

// A square that moves over a still gradient: an assembler stores each
// frame as the square's old and new places, drawn over what is there.
std::vector<QImage> SpriteOverGradient()
{
    std::vector<QImage> frames;
    for (int i = 0; i < 5; ++i) {
        QImage frame(48, 36, QImage::Format_ARGB32);
        QPainter painter(&frame);
        QLinearGradient gradient(0, 0, 48, 36);
        gradient.setColorAt(0, Qt::yellow);
        gradient.setColorAt(1, Qt::darkMagenta);
        painter.fillRect(frame.rect(), gradient);
        painter.fillRect(4 + 7 * i, 5, 6, 6, Qt::blue);
        frames.push_back(frame);
    }
    return frames;
}

class Apng : public ToolFolderTest {
protected:
    // Expects each page of `source` to be what the format's disassembler
    // makes of the file `name`.
    void ExpectDisassembled(const QString& name, CPageSource& source)
    {
        ASSERT_TRUE(Tool("apngdis", { name, "out" }));
        for (int index = 0; index < source.PageCount(); ++index) {
            const QImage reference(Path(QStringLiteral("out%1.png").arg(index + 1)));
            EXPECT_LE(Difference(RenderWhole(source, index), reference), 1) << "frame " << index + 1;
        }
    }
    // Writes `frames` as f1.png, f2.png, ... and assembles them into
    // `name` with the format's assembler and its `options`.
    void Assemble(const QString& name, const std::vector<QImage>& frames, const QStringList& options)
    {
        QStringList arguments = { name };
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const QString file = QStringLiteral("f%1.png").arg(i + 1);
            ASSERT_TRUE(frames[i].save(Path(file), "png"));
            arguments << file;
        }
        ASSERT_TRUE(Tool("apngasm", arguments + options));
    }
};

TEST_F(Apng, FramesComposeAsTheFormatsOwnDisassemblerComposesThem)
{
    for (const auto& frames : { ChangingFrames(), SpriteOverGradient() }) {
        ASSERT_NO_FATAL_FAILURE(Assemble("anim.png", frames, { "1", "4", "-l3" }));
        const std::unique_ptr<CPageSource> source = Open("anim.png");
        ASSERT_TRUE(source);
        ASSERT_EQ(source->PageCount(), 5);
        EXPECT_EQ(source->PageSize(0), QSize(48, 36));
        EXPECT_EQ(source->Timing().frameDelaysMs, std::vector<int>(5, 250));
        EXPECT_EQ(source->Timing().plays, 3);
        ASSERT_NO_FATAL_FAILURE(ExpectDisassembled("anim.png", *source));
        // Backwards and by jumps, as page keys step, after playing forwards.
        for (const int index : { 4, 3, 1, 2, 0 }) {
            EXPECT_LE(Difference(RenderWhole(*source, index), frames[static_cast<std::size_t>(index)]), 1)
                << "frame " << index + 1;
        }
    }
}

// Few colours make the assembler store a palette with alphas, which every
// frame's pixels index.
TEST_F(Apng, FramesOfAPaletteShowInItsColours)
{
    std::vector<QImage> frames
        = { Filled(QSize(20, 10), Qt::red), Filled(QSize(20, 10), Qt::red), Filled(QSize(20, 10), Qt::transparent) };
    QPainter(&frames[1]).fillRect(2, 2, 4, 4, Qt::blue);
    QPainter(&frames[2]).fillRect(8, 2, 5, 7, Qt::green);
    ASSERT_NO_FATAL_FAILURE(Assemble("anim.png", frames, {}));
    ASSERT_TRUE(ReadBytes(Path("anim.png")).contains("PLTE"));
    const std::unique_ptr<CPageSource> source = Open("anim.png");
    ASSERT_TRUE(source);
    ASSERT_EQ(source->PageCount(), 3);
    EXPECT_EQ(source->Timing().plays, 0) << "the assembler's default: for ever";
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(Difference(RenderWhole(*source, index), frames[static_cast<std::size_t>(index)]), 0) << index;
}

// The assembler's "skip the first frame" keeps the first picture as the
// still one that viewers without animation show; it is no page.
TEST_F(Apng, AStillPictureThatIsNoFrameIsNoPage)
{
    const std::vector<QImage> frames = ChangingFrames();
    ASSERT_NO_FATAL_FAILURE(Assemble("anim.png", frames, { "-f" }));
    const std::unique_ptr<CPageSource> source = Open("anim.png");
    ASSERT_TRUE(source);
    ASSERT_EQ(source->PageCount(), 4);
    for (int index = 0; index < 4; ++index)
        EXPECT_LE(Difference(RenderWhole(*source, index), frames[static_cast<std::size_t>(index) + 1]), 1) << index;
}

// What each frame leaves for the next, and how it is drawn over what is
// there, field by field: a frame cleared after it shows, a frame whose
// canvas comes back after it, a half-transparent frame over the picture.
TEST_F(Apng, EachFrameIsDrawnAndDisposedOfAsItAsks)
{
    const QColor halfWhite(255, 255, 255, 128);
    ApngSpec spec { QSize(40, 30), {}, 2, Filled(QSize(40, 30), Qt::yellow) };
    spec.frames = {
        { Filled(QSize(40, 30), Qt::red), {}, 0, 0, 1, 0 }, // a denominator of 0 means hundredths
        { Filled(QSize(10, 10), Qt::blue), QPoint(5, 5), 1, 0, 3, 20 },
        { Filled(QSize(10, 10), Qt::green), QPoint(20, 10), 2, 0 },
        { Filled(QSize(10, 10), halfWhite), QPoint(0, 0), 0, 1 },
        { Filled(QSize(10, 10), halfWhite), QPoint(30, 20), 0, 0 },
    };
    WriteBytes(Path("anim.png"), AnimatedPng(spec));
    const std::unique_ptr<CPageSource> source = Open("anim.png");
    ASSERT_TRUE(source);
    ASSERT_EQ(source->PageCount(), 5) << "the still picture is no frame";
    EXPECT_EQ(source->Timing().frameDelaysMs, (std::vector<int> { 10, 150, 100, 100, 100 }));
    EXPECT_EQ(source->Timing().plays, 2);

    const QColor halfWhiteOverRed = QColor(255, 128, 128);
    const struct {
        int frame;
        QPoint at;
        QColor colour;
    } cases[] = {
        { 0, { 1, 1 }, Qt::red },
        { 1, { 6, 6 }, Qt::blue },
        { 2, { 6, 6 }, Qt::transparent }, // the blue square was cleared
        { 2, { 21, 11 }, Qt::green },
        { 3, { 21, 11 }, Qt::red }, // the green square's canvas came back
        { 3, { 6, 6 }, halfWhite }, // over the cleared square: nothing beneath
        { 3, { 1, 1 }, halfWhiteOverRed },
        { 4, { 31, 21 }, halfWhite }, // replacing the red beneath
        { 4, { 1, 1 }, halfWhiteOverRed },
    };
    for (const auto& check : cases) {
        const QColor got = RenderWhole(*source, check.frame).pixelColor(check.at);
        const QColor& want = check.colour;
        EXPECT_TRUE(std::abs(got.red() - want.red()) <= 1 && std::abs(got.green() - want.green()) <= 1
            && std::abs(got.blue() - want.blue()) <= 1 && std::abs(got.alpha() - want.alpha()) <= 1)
            << "frame " << check.frame + 1 << " at " << check.at.x() << "," << check.at.y() << ": "
            << got.name(QColor::HexArgb).toStdString() << ", want " << want.name(QColor::HexArgb).toStdString();
    }
    ExpectDisassembled("anim.png", *source);
}

// A file cut off in a frame's data keeps the frames before it; a frame
// whose data fails its checksum is left out of the canvas, and said so,
// while the frames after it still show; a frame placed past the canvas
// ends the animation; a PNG without an animation, or one whose animation
// holds no frame, shows its still picture.
TEST_F(Apng, DamageCostsTheFramesItTouchesOnly)
{
    const QByteArray whole = ThreeFramePng();
    const qsizetype lastData = whole.lastIndexOf("fdAT");
    const qsizetype firstData = whole.indexOf("fdAT");

    WriteBytes(Path("cut.png"), whole.left(lastData + 10));
    const std::unique_ptr<CPageSource> cut = Open("cut.png");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->PageCount(), 2);
    EXPECT_EQ(RenderWhole(*cut, 1).pixelColor(6, 6), QColor(Qt::blue));

    QByteArray flipped = whole;
    flipped[firstData + 12] = static_cast<char>(flipped[firstData + 12] ^ 0x10);
    WriteBytes(Path("flipped.png"), flipped);
    const std::unique_ptr<CPageSource> damaged = Open("flipped.png");
    ASSERT_TRUE(damaged);
    ASSERT_EQ(damaged->PageCount(), 3);
    QString error;
    const QImage second = damaged->Render(1, QSize(40, 30), QRect(0, 0, 40, 30), error);
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(error.startsWith("damaged: frame 2")) << error.toStdString();
    EXPECT_EQ(second.pixelColor(6, 6), QColor(Qt::red)) << "the blue square is left out";
    const QImage third = damaged->Render(2, QSize(40, 30), QRect(0, 0, 40, 30), error);
    EXPECT_EQ(third.pixelColor(21, 11), QColor(Qt::green));
    EXPECT_EQ(third.pixelColor(6, 6), QColor(Qt::red));

    ApngSpec outside { QSize(40, 30),
        { { Filled(QSize(40, 30), Qt::red), {} }, { Filled(QSize(10, 10), Qt::blue), QPoint(35, 5) },
            { Filled(QSize(10, 10), Qt::green), QPoint(5, 5) } },
        0, {} };
    WriteBytes(Path("outside.png"), AnimatedPng(outside));
    const std::unique_ptr<CPageSource> ended = Open("outside.png");
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->PageCount(), 1);
    EXPECT_FALSE(ended->Timing().IsAnimated());

    QByteArray noFrames = whole;
    noFrames.replace(noFrames.indexOf("acTL") + 4, 4, QByteArray(4, '\0'));
    WriteBytes(Path("noframes.png"), noFrames);
    // The acTL's checksum no longer holds either: the still PNG's reader
    // passes over a broken ancillary chunk.
    const std::unique_ptr<CPageSource> still = Open("noframes.png");
    ASSERT_TRUE(still);
    EXPECT_EQ(still->PageCount(), 1);
    EXPECT_EQ(RenderWhole(*still, 0).pixelColor(6, 6), QColor(Qt::red));
}

} // namespace
