// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/SkinviewProcess.h"

#include "tests/support/X11Windows.h"

#include <QCoreApplication>
#include <QTest>
#include <X11/Xlib.h>

// A null connection, when there is no X server, is kept and makes Start() return false.
SkinviewProcess::SkinviewProcess()
    : m_display(XOpenDisplay(nullptr))
{
    m_process.setProgram(QCoreApplication::applicationDirPath() + "/skinview");
    // The child's output goes straight to the test's own output; nothing is kept for reading.
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
}

SkinviewProcess::~SkinviewProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        // Killing and then waiting reaps the child, so neither it nor its windows outlive the
        // test.
        m_process.kill();
        m_process.waitForFinished();
    }
    if (m_display)
        XCloseDisplay(m_display);
}

bool SkinviewProcess::Start(int timeoutMs)
{
    if (!m_display)
        return false;
    m_process.start();
    if (!m_process.waitForStarted())
        return false;
    // qWaitFor polls the window tree, processing events between tries, until the process shows a
    // non-utility window or the time runs out.
    return QTest::qWaitFor(
        [this] {
            const std::vector<unsigned long> shown = ShownWindows();
            // m_window is reset on each poll, so a Start that times out leaves it 0.
            m_window = shown.empty() ? 0 : shown.front();
            return m_window != 0;
        },
        timeoutMs);
}

QPoint SkinviewProcess::WindowOrigin() const
{
    return ScreenOrigin(m_display, m_window);
}

std::vector<unsigned long> SkinviewProcess::ShownWindows() const
{
    return ShownWindowsOf(m_display, m_process.processId());
}

bool SkinviewProcess::WaitForEnd(int timeoutMs)
{
    // The event loop of the last request may already have seen the end.
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
}
