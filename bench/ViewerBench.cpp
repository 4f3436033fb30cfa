// SPDX-License-Identifier: GPL-3.0-or-later
// viewer-bench: drives the real image viewer control without a window
// system, for the benchmarks and for trying files by hand.
//
//   viewer-bench pages FILE
//   viewer-bench render FILE PAGE WIDTH HEIGHT OUT.png
//   viewer-bench view FILE PAGE WIDTH HEIGHT MODE OUT.png  (MODE: ViewMode, 5 = 100 %)
//   viewer-bench save FILE PAGE FORMAT A B OUT
//   viewer-bench split SRC P OUT1 OUT2
//   viewer-bench flip FILE N   (N random pages)
//   viewer-bench step FILE N   (pages 1 to N in turn, as the next-page key)
//   viewer-bench supersede FILE MODE N  (N times: FILE rendering, then a small picture)
//
// Each exits 0 on success, non-zero with a message on failure.
#include "bench/Percentile.h"
#include "tests/viewer/support/FrameWait.h"
#include "viewer/ImageViewerControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kFlipViewWidth = 1920;
constexpr int kFlipViewHeight = 1080;

int Fail(const QString& message)
{
    std::fprintf(stderr, "viewer-bench: %s\n", qPrintable(message));
    return 1;
}

long PeakMemoryKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool ParseInt(const char* text, int& value)
{
    bool ok = false;
    value = QString::fromLocal8Bit(text).toInt(&ok);
    return ok;
}

// What the view shows of the page, painted as the screen would get it.
QImage Displayed(CImageViewerControl& viewer)
{
    const QRect page = viewer.DisplayedPageRect().intersected(viewer.rect());
    // The view paints its background under the page: the frame is opaque.
    QImage shown(page.size(), QImage::Format_RGB32);
    viewer.render(&shown, QPoint(), QRegion(page));
    return shown;
}

int ShowOrFail(CImageViewerControl& viewer, const QString& file, int page)
{
    if (viewer.ShowPage(file, static_cast<int16_t>(page)) != 1 || !WaitForFrame(viewer) || !viewer.Message().isEmpty())
        return Fail(viewer.Message().isEmpty() ? viewer.LastError() : viewer.Message());
    return 0;
}

int Pages(CImageViewerControl& viewer, const QString& file)
{
    viewer.SetFileName(file);
    if (!WaitForFrame(viewer) || !viewer.Message().isEmpty())
        return Fail(viewer.Message());
    std::printf("%d\n", viewer.GetPageCount());
    return 0;
}

// The page shown in a WIDTH x HEIGHT view in view mode `mode`, written to
// OUT.png, with the time and the process's peak memory.
int ShowInView(CImageViewerControl& viewer, char** args, int16_t mode, const char* output)
{
    int page = 0;
    int width = 0;
    int height = 0;
    if (!ParseInt(args[1], page) || !ParseInt(args[2], width) || !ParseInt(args[3], height) || width < 1 || height < 1)
        return Fail(QStringLiteral("PAGE, WIDTH and HEIGHT are numbers"));
    QElapsedTimer timer;
    timer.start();
    viewer.resize(width, height);
    viewer.SetViewMode(ViewModes::kFit);
    if (const int failed = ShowOrFail(viewer, QString::fromLocal8Bit(args[0]), page))
        return failed;
    viewer.SetViewMode(mode);
    if (!WaitForFrame(viewer) || !viewer.Message().isEmpty())
        return Fail(viewer.Message());
    const QImage shown = Displayed(viewer);
    const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    // A light compression level: the frame is a measuring aid, not an archive.
    constexpr int kPngQuality = 80;
    if (!shown.save(QString::fromLocal8Bit(output), "png", kPngQuality))
        return Fail(QStringLiteral("cannot write %1").arg(QString::fromLocal8Bit(output)));
    std::printf("size %dx%d ms %.1f peak_rss_mb %.1f\n", shown.width(), shown.height(), elapsed,
        static_cast<double>(PeakMemoryKilobytes()) / 1024.0);
    return 0;
}

int Render(CImageViewerControl& viewer, char** args)
{
    return ShowInView(viewer, args, 10, args[4]);
}

int View(CImageViewerControl& viewer, char** args)
{
    int mode = 0;
    if (!ParseInt(args[4], mode))
        return Fail(QStringLiteral("view: MODE is a number"));
    return ShowInView(viewer, args, static_cast<int16_t>(mode), args[5]);
}

int Save(CImageViewerControl& viewer, char** args)
{
    int page = 0;
    int a = 0;
    int b = 0;
    if (!ParseInt(args[1], page) || !ParseInt(args[3], a) || !ParseInt(args[4], b))
        return Fail(QStringLiteral("save: PAGE, A and B are numbers"));
    if (const int failed = ShowOrFail(viewer, QString::fromLocal8Bit(args[0]), page))
        return failed;
    QElapsedTimer timer;
    timer.start();
    if (viewer.SaveAs(QString::fromLocal8Bit(args[5]), QString::fromLocal8Bit(args[2]), static_cast<int16_t>(a),
            static_cast<int16_t>(b))
        != 1)
        return Fail(QStringLiteral("save failed: %1").arg(viewer.LastError()));
    std::printf("ms %.1f peak_rss_mb %.1f\n", static_cast<double>(timer.nsecsElapsed()) / 1e6,
        static_cast<double>(PeakMemoryKilobytes()) / 1024.0);
    return 0;
}

int Split(CImageViewerControl& viewer, char** args)
{
    int page = 0;
    if (!ParseInt(args[1], page))
        return Fail(QStringLiteral("split: P is a number"));
    QElapsedTimer timer;
    timer.start();
    if (!viewer.SplitTiff(QString::fromLocal8Bit(args[0]), static_cast<int16_t>(page), QString::fromLocal8Bit(args[2]),
            QString::fromLocal8Bit(args[3])))
        return Fail(QStringLiteral("split failed: %1").arg(viewer.LastError()));
    std::printf("ms %.1f\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    return 0;
}

// Pages shown one after another, each timed until it is painted into a
// frame as the screen would get it: decoding, shrinking and painting
// together, or taking a page rendered ahead.
int TimePages(CImageViewerControl& viewer, const QString& file, int flips, bool inTurn)
{
    viewer.resize(kFlipViewWidth, kFlipViewHeight);
    viewer.SetViewMode(ViewModes::kFit);
    viewer.SetFileName(file);
    WaitForFrame(viewer);
    const int count = viewer.GetPageCount();
    if (count < 1)
        return Fail(viewer.Message());
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> pages(1, count);
    QImage frame(viewer.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times;
    for (int flip = 0; flip < flips; ++flip) {
        const int page = inTurn ? flip % count + 1 : pages(random);
        if (inTurn) {
            // A reader looks at a page a moment before the next: the pages
            // beside it are rendered ahead meanwhile.
            QElapsedTimer reading;
            reading.start();
            while (viewer.IsRenderingAhead() && reading.elapsed() < 250)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        QElapsedTimer timer;
        timer.start();
        viewer.SetViewMode(ViewModes::kFit);
        if (const int failed = ShowOrFail(viewer, file, page))
            return failed;
        viewer.render(&frame);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("median %.1f p95 %.1f\n", Percentile(times, 0.5), Percentile(times, 0.95));
    return 0;
}

int FlipOrStep(CImageViewerControl& viewer, char** args, bool inTurn)
{
    int flips = 0;
    if (!ParseInt(args[1], flips) || flips < 1)
        return Fail(QStringLiteral("N is a positive number"));
    return TimePages(viewer, QString::fromLocal8Bit(args[0]), flips, inTurn);
}

int Flip(CImageViewerControl& viewer, char** args)
{
    return FlipOrStep(viewer, args, false);
}

int Step(CImageViewerControl& viewer, char** args)
{
    return FlipOrStep(viewer, args, true);
}

// How soon a render under way gives way to a newer one: FILE starts to
// render in view mode MODE, and 150 ms later a small picture takes its
// place, timed until its frame is shown. A render that is over by then is
// not counted.
int Supersede(CImageViewerControl& viewer, char** args)
{
    int mode = 0;
    int runs = 0;
    if (!ParseInt(args[1], mode) || !ParseInt(args[2], runs) || runs < 1)
        return Fail(QStringLiteral("MODE is a view mode and N a positive number"));
    const QTemporaryDir folder;
    const QString small = folder.filePath("small.png");
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    if (!picture.save(small))
        return Fail(QStringLiteral("cannot write %1").arg(small));
    viewer.resize(kFlipViewWidth, kFlipViewHeight);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        viewer.SetFileName({});
        viewer.SetViewMode(static_cast<int16_t>(mode));
        viewer.SetFileName(QString::fromLocal8Bit(args[0]));
        QElapsedTimer started;
        started.start();
        while (started.elapsed() < 150)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (!viewer.IsRendering())
            continue;
        QElapsedTimer timer;
        timer.start();
        viewer.SetFileName(small);
        if (!WaitForFrame(viewer))
            return Fail(QStringLiteral("the small picture never showed"));
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    if (times.empty())
        return Fail(QStringLiteral("every render was over within 150 ms"));
    std::printf("superseded %zu of %d: median %.1f max %.1f ms\n", times.size(), runs, Percentile(times, 0.5),
        Percentile(times, 1.0));
    return 0;
}

struct Command {
    const char* name;
    int arguments;
    int (*run)(CImageViewerControl&, char**);
};

int PagesCommand(CImageViewerControl& viewer, char** args)
{
    return Pages(viewer, QString::fromLocal8Bit(args[0]));
}

constexpr Command kCommands[] = {
    { "pages", 1, PagesCommand },
    { "render", 5, Render },
    { "view", 6, View },
    { "save", 6, Save },
    { "split", 4, Split },
    { "flip", 2, Flip },
    { "step", 2, Step },
    { "supersede", 3, Supersede },
};

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const Command& command : kCommands) {
        if (argc == command.arguments + 2 && qstrcmp(argv[1], command.name) == 0) {
            CImageViewerControl viewer(nullptr);
            return command.run(viewer, argv + 2);
        }
    }
    return Fail(QStringLiteral("usage: viewer-bench pages FILE | render FILE PAGE WIDTH HEIGHT OUT.png | "
                               "view FILE PAGE WIDTH HEIGHT MODE OUT.png | save FILE PAGE FORMAT A B OUT | "
                               "split SRC P OUT1 OUT2 | flip FILE N | step FILE N | supersede FILE MODE N"));
}
