// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Runs viewer_bounded_run (BoundedRun.cpp) with an address space of its
// start-up size plus `extraMegabytes`.
struct BoundedOutcome {
    bool cleanExit = false; // ended by itself with exit code 0
    QString output; // "shown: ...", "saved", "refused: reason", ...
};

BoundedOutcome RunBounded(int extraMegabytes, const QStringList& arguments);
