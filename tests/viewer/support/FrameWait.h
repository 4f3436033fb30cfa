#pragma once

#include "viewer/ImageViewerControl.h"

#include <QCoreApplication>
#include <QElapsedTimer>

// Runs the event loop until the viewer has painted in (or given up on) the
// render it ordered last; false when that took longer than anything a test
// should wait for.
inline bool WaitForFrame(const CImageViewerControl& viewer, int timeoutMs = 30000)
{
    QElapsedTimer waited;
    waited.start();
    while (viewer.IsRendering()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}
