// SPDX-License-Identifier: GPL-3.0-or-later
// viewer_bounded_run: one open or save of the image viewer's engines in a
// process of its own whose address space is limited to its size after
// start-up plus a given amount, so tests can show that an operation stays
// within that memory: it ends cleanly (exit 0) with its outcome on
// standard output, or is killed or aborts when it reaches past the limit.
//
//   viewer_bounded_run EXTRA_MB open FILE WIDTH HEIGHT   the page at most that size
//   viewer_bounded_run EXTRA_MB part FILE X Y WIDTH HEIGHT   that part of the page at 100 %
//   viewer_bounded_run EXTRA_MB save FILE FORMAT A B OUT
#include "viewer/engines/MagickRuntime.h"
#include "viewer/engines/PageSourceFactory.h"
#include "viewer/save/DocumentSaver.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <sys/resource.h>

namespace {

long long VirtualBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').front().toLongLong() * 1024;
    }
    return -1;
}

bool LimitAddressSpace(long long extraBytes)
{
    const long long baseline = VirtualBytes();
    if (baseline < 0)
        return false;
    const rlimit limit { static_cast<rlim_t>(baseline + extraBytes), static_cast<rlim_t>(baseline + extraBytes) };
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

int Report(const char* outcome, const QString& detail = {})
{
    std::printf("%s%s%s\n", outcome, detail.isEmpty() ? "" : ": ", qPrintable(detail));
    return 0;
}

// Shows `clip` of page 1 scaled to `size`, or with `fitWithin` the whole
// page at most that size.
int Show(const char* file, QSize size, QRect clip, bool fitWithin)
{
    QString error;
    const std::unique_ptr<CPageSource> source = PageSourceFactory::Open(file, error);
    if (!source)
        return Report("refused", error);
    if (fitWithin) {
        size = source->PageSize(0).boundedTo(size);
        clip = QRect(QPoint(0, 0), size);
    } else {
        size = source->PageSize(0);
    }
    const QImage shown = source->Render(0, size, clip, error);
    if (shown.isNull())
        return Report("refused", error);
    return Report("shown", QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height()));
}

int Save(char** args)
{
    QString error;
    const std::unique_ptr<CPageSource> source = PageSourceFactory::Open(args[0], error);
    if (!source)
        return Report("unreadable", error);
    if (!DocumentSaver::Save(*source, 0, args[4], QString::fromLocal8Bit(args[1]), atoi(args[2]), atoi(args[3]), error))
        return Report("refused", error);
    return Report("saved");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Everything a run may load is loaded before the limit is measured.
    MagickRuntime::Ensure();
    if (argc < 3 || !LimitAddressSpace(atoll(argv[1]) << 20))
        return 2;
    const QByteArray command = argv[2];
    if (command == "open" && argc == 6)
        return Show(argv[3], QSize(atoi(argv[4]), atoi(argv[5])), {}, true);
    if (command == "part" && argc == 8)
        return Show(argv[3], {}, QRect(atoi(argv[4]), atoi(argv[5]), atoi(argv[6]), atoi(argv[7])), false);
    if (command == "save" && argc == 8)
        return Save(argv + 3);
    return 2;
}
