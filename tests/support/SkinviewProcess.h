// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QProcess>
#include <vector>

struct _XDisplay;

// The real skinview program in a process of its own on the test's X
// server, with a connection of its own to watch that process's windows.
// Set the process up through Process() (skinview from beside the test
// program unless told otherwise), then Start(). At the end the process is
// killed if it still runs and the connection closed, whichever way the
// test left.
class SkinviewProcess {
public:
    SkinviewProcess();
    ~SkinviewProcess();
    SkinviewProcess(const SkinviewProcess&) = delete;
    SkinviewProcess& operator=(const SkinviewProcess&) = delete;

    QProcess& Process() { return m_process; }
    _XDisplay* Display() const { return m_display; }

    // Starts the process with its output forwarded and waits until it shows
    // a window; false when there is no X server, the program did not start
    // or no window came within `timeoutMs`.
    bool Start(int timeoutMs = 20000);
    // The first window that Start() saw shown: the main window.
    unsigned long Window() const { return m_window; }
    QPoint WindowOrigin() const;
    // All windows of the process now shown, in the order of the window tree.
    std::vector<unsigned long> ShownWindows() const;
    // Waits until the process has ended by itself, if it has not already.
    bool WaitForEnd(int timeoutMs = 10000);

private:
    QProcess m_process;
    _XDisplay* m_display = nullptr;
    unsigned long m_window = 0;
};
