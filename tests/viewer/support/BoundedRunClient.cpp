// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/viewer/support/BoundedRun.h"

#include <QProcess>
#include <QProcessEnvironment>

BoundedOutcome RunBounded(int extraMegabytes, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Each thread's malloc arena reserves 64 MiB of address space that
    // holds nothing; two keep the limit about memory really used.
    environment.insert(QStringLiteral("MALLOC_ARENA_MAX"), QStringLiteral("2"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(SKINVIEW_BOUNDED_RUN), QStringList { QString::number(extraMegabytes) } + arguments);
    BoundedOutcome outcome;
    if (!process.waitForFinished(-1))
        return outcome;
    outcome.cleanExit = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    outcome.output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return outcome;
}
