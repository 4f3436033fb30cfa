// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/CloseRequest.h"

#include <X11/Xlib.h>

// The first data item names the protocol being invoked; the second is its timestamp.
void SendCloseRequest(_XDisplay* display, unsigned long window)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // An empty event mask delivers the event to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}
