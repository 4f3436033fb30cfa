#include "tests/support/X11Windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Whether `window` is a utility window: the notifier popup, which comes at
// every skin load and goes again by itself.
bool IsUtilityWindow(Display* display, Window window)
{
    const Atom typeAtom = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom utility = XInternAtom(display, "_NET_WM_WINDOW_TYPE_UTILITY", False);
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, window, typeAtom, 0, 16, False, XA_ATOM, &type, &format, &items, &after, &data)
            == Success
        && data) {
        const auto* types = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < items && !found; ++i)
            found = types[i] == utility;
    }
    if (data)
        XFree(data);
    return found;
}

bool IsShownWindowOf(Display* display, Window window, Atom pidAtom, qint64 pid)
{
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    bool matches = false;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data)
            == Success
        && data && items == 1)
        matches = *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid);
    if (data)
        XFree(data);
    XWindowAttributes attributes;
    return matches && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable
        && !IsUtilityWindow(display, window);
}

void CollectShownWindows(Display* display, Window under, Atom pidAtom, qint64 pid, std::vector<unsigned long>& found)
{
    if (IsShownWindowOf(display, under, pidAtom, pid)) {
        found.push_back(under);
        return;
    }
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, under, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i)
            CollectShownWindows(display, children[i], pidAtom, pid, found);
    }
    if (children)
        XFree(children);
}

} // namespace

std::vector<unsigned long> ShownWindowsOf(_XDisplay* display, qint64 pid)
{
    std::vector<unsigned long> found;
    CollectShownWindows(display, DefaultRootWindow(display), XInternAtom(display, "_NET_WM_PID", False), pid, found);
    return found;
}

QPoint ScreenOrigin(_XDisplay* display, unsigned long window)
{
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return { x, y };
}
