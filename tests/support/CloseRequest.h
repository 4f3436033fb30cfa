// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct _XDisplay;

// Asks `window` to close as a window manager does: a WM_DELETE_WINDOW
// message of the WM_PROTOCOLS kind, sent to the window and flushed. Plain
// Xlib, so that tools without Qt can send it too.
void SendCloseRequest(_XDisplay* display, unsigned long window);
