// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/QtFilePath.h"
#include "tests/viewer/support/TestImages.h"

#include "tests/support/MemoryHeadroom.h"
#include "viewer/engines/PageSourceFactory.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace TestImages;

// Opening any one file may take 1 GiB above what the process already holds:
// a whole 16000 x 16000 page (1 GB) and anything beside it cannot fit, while
// a decode that never holds the page fits easily.
constexpr std::size_t kHeadroom = std::size_t { 1 } << 30;

// Exit codes of the child; RunWithMemoryHeadroom keeps 2 and 3 for itself.
enum Outcome { kShown = 0, kWrong = 1, kRefused = 10 };

// Opens `path` as the view does and shows it fitted to 1920 x 1080 and at
// 100 % a `part` around the page's centre (the view asks for three times
// its size): kShown when both come out at their sizes, kRefused when the
// open fails with a reason, kWrong otherwise.
int ShowFittedAndFull(const QString& path, QSize part)
{
    QString error;
    const std::unique_ptr<CPageSource> source = PageSourceFactory::Open(QtFilePath::FromQt(path), error);
    if (!source)
        return error.isEmpty() ? kWrong : kRefused;
    const QSize page = source->PageSize(0);
    const QSize fitted = page.scaled(1920, 1080, Qt::KeepAspectRatio);
    if (source->Render(0, fitted, QRect(QPoint(0, 0), fitted), error).size() != fitted)
        return kWrong;
    const QRect centre(QPoint(page.width() / 2, page.height() / 2) - QPoint(part.width() / 2, part.height() / 2), part);
    return source->Render(0, page, centre, error).size() == centre.size() ? kShown : kWrong;
}

// Runs ShowFittedAndFull in a child process under an address-space limit of
// kHeadroom above this process's own; its outcome, or kWrong when it died.
int OutcomeUnderLimit(const QString& path, QSize part)
{
    const int status = RunWithMemoryHeadroom(kHeadroom, [&] { return ShowFittedAndFull(path, part); });
    return status == kShown || status == kRefused ? status : kWrong;
}

TEST(DecodeMemory, HugePagesShowWithinTheLimitOrAreRefusedWithAReason)
{
    QTemporaryDir folder;
    struct Case {
        const char* name;
        QByteArray bytes;
        QSize part;
        int outcome;
    } const cases[] = {
        { "rgba.png", HugeRgbaPng(16000), { 5760, 3240 }, kShown },
        { "interlaced.png", HugeRgbaPng(16000, true), { 5760, 3240 }, kShown },
        { "rle8.bmp", HugeRle8Bmp(16000), { 5760, 3240 }, kShown },
        { "one-strip.tif", HugeOneStripTiff(16000), { 5760, 3240 }, kShown },
        // 200 inches square, a part of 150 megapixels: what a view of a 5K
        // screen asks for, and then some.
        { "big-page.pdf", BigPagePdf(14400), { 16384, 9216 }, kShown },
        // Qt's GIF reader would build the 1 GB canvas.
        { "canvas.gif", HugeGif(16000), { 5760, 3240 }, kShown },
        { "interlaced.gif", HugeGif(16000, true), { 5760, 3240 }, kShown },
        // Past what any page may have: refused before anything is decoded.
        { "sides.gif", HugeGif(65535), { 5760, 3240 }, kRefused },
    };
    for (const Case& c : cases) {
        WriteBytes(folder.filePath(c.name), c.bytes);
        EXPECT_EQ(OutcomeUnderLimit(folder.filePath(c.name), c.part), c.outcome) << c.name;
    }
}

} // namespace
