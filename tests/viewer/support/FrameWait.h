// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/ImageViewerControl.h"

#include <QEventLoop>
#include <QTimer>

// Runs the event loop, asleep between events, until the viewer has painted
// in (or given up on) the render it ordered last; false when that took
// longer than anything a test should wait for.
inline bool WaitForFrame(const CImageViewerControl& viewer, int timeoutMs = 30000)
{
    if (!viewer.IsRendering())
        return true;
    QEventLoop loop;
    QObject::connect(&viewer, &CImageViewerControl::FrameShown, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return !viewer.IsRendering();
}
