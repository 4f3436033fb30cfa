// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QtGlobal>
#include <string>
#include <vector>

struct _XDisplay;

// The shown windows of process `pid` (by their _NET_WM_PID), searched
// through the whole tree: a window manager puts each client window inside
// a frame of its own. The hidden helper windows of the process and its
// notifier popup (a utility window, which comes and goes by itself) are
// passed over. In the order of the tree.
std::vector<unsigned long> ShownWindowsOf(_XDisplay* display, qint64 pid);

// The top-left corner of `window` on the screen.
QPoint ScreenOrigin(_XDisplay* display, unsigned long window);

// Whether the keyboard's focus is on `window` or inside it.
bool HoldsInputFocus(_XDisplay* display, unsigned long window);

// The title that `window` gives itself (its _NET_WM_NAME), in UTF-8.
std::string WindowName(_XDisplay* display, unsigned long window);
