// SPDX-License-Identifier: GPL-3.0-or-later
// skinview-notifier-page: the notifier popup's page in a process of its
// own, which skinview starts as the popup slides in and ends as it goes:
// the web engine's memory is given back whole, and skinview itself never
// loads it.
//
// Usage: skinview-notifier-page WIDTH HEIGHT
// Prints the window to embed and the panel's messages (PageHelperLine) on
// its standard output; ends when its standard input closes, or with
// skinview.

#include "notifier/NotifierPage.h"
#include "notifier/NotifierPageHost.h"
#include "notifier/PageHelperLine.h"
#include "notifier/WebEngineSetup.h"

#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

void Report(const std::string& line)
{
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // Should skinview end without a word, so does the page.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() == 1)
        return 1;
    if (argc != 3)
        return 2;
    const QSize size(std::atoi(argv[1]), std::atoi(argv[2]));
    if (size.isEmpty())
        return 2;
    PrepareWebEngine(SandboxUse::WhereItCanRun);
    QApplication app(argc, argv);
    CNotifierPageHost host(size, NotifierPageAddress(), Report);
    // Shown off the screen until skinview has taken the window into the
    // popup.
    host.move(-10 * size.width(), -10 * size.height());
    host.show();
    Report(WindowLine(host.winId()));

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QCoreApplication::quit();
    });
    return app.exec();
}
