// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/X11Windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>

namespace {

// The items of `window`'s 32-bit property `property` of type `type`, at
// most `most` of them; none when it has no such property.
std::vector<unsigned long> PropertyItems(Display* display, Window window, Atom property, Atom type, long most)
{
    Atom actualType;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    // Asking for `type` means a property of another type comes back without items, so the result
    // stays empty; `most` counts 32-bit units.
    if (XGetWindowProperty(display, window, property, 0, most, False, type, &actualType, &format, &items, &after, &data)
            == Success
        && data && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + items);
    }
    // Xlib may allocate data even when the format is not 32, so it is freed in every case.
    if (data)
        XFree(data);
    return values;
}

// Whether `window` is a utility window: the notifier popup, which comes at
// every skin load and goes again by itself.
bool IsUtilityWindow(Display* display, Window window)
{
    const Atom utility = XInternAtom(display, "_NET_WM_WINDOW_TYPE_UTILITY", False);
    // At most 16 window types are read; the window is skipped when utility is among them.
    const std::vector<unsigned long> types
        = PropertyItems(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 16);
    return std::find(types.begin(), types.end(), utility) != types.end();
}

bool IsShownWindowOf(Display* display, Window window, Atom pidAtom, qint64 pid)
{
    // Only one item is requested, and the window qualifies only when that item equals `pid`.
    const std::vector<unsigned long> pids = PropertyItems(display, window, pidAtom, XA_CARDINAL, 1);
    XWindowAttributes attributes;
    // map_state is IsViewable only when the window and all its ancestors are mapped, so unmapped
    // helper windows are passed over.
    return pids.size() == 1 && pids.front() == static_cast<unsigned long>(pid)
        && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable
        && !IsUtilityWindow(display, window);
}

void CollectShownWindows(Display* display, Window under, Atom pidAtom, qint64 pid, std::vector<unsigned long>& found)
{
    // A match ends the descent: the children of a matching window are not searched, so nested
    // windows of the same process are not listed on their own.
    if (IsShownWindowOf(display, under, pidAtom, pid)) {
        found.push_back(under);
        return;
    }
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    // XQueryTree lists children in stacking order, bottom first, so the search runs depth-first in
    // that order.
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
    // The _NET_WM_PID atom is interned once here and handed down through the recursion.
    CollectShownWindows(display, DefaultRootWindow(display), XInternAtom(display, "_NET_WM_PID", False), pid, found);
    return found;
}

QPoint ScreenOrigin(_XDisplay* display, unsigned long window)
{
    int x = 0, y = 0;
    Window child;
    // Translating the window's own (0,0) into root coordinates gives its screen position, whatever
    // frame the window manager wrapped around it.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return { x, y };
}

bool HoldsInputFocus(_XDisplay* display, unsigned long window)
{
    // A focus of None or PointerRoot names no particular window, so the loop below gives false at
    // once.
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    // The focus may rest on a child of the top-level window (a focus proxy).
    while (focus != 0 && focus != PointerRoot && focus != DefaultRootWindow(display)) {
        if (focus == window)
            return true;
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        // A failed query ends the climb with false.
        if (!XQueryTree(display, focus, &root, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        // Each step moves to the parent, so the climb stops at the window itself or at the root.
        focus = parent;
    }
    return false;
}

std::string WindowName(_XDisplay* display, unsigned long window)
{
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Only a name of type UTF8_STRING is read, up to 4096 32-bit units; any other type gives an
    // empty string.
    if (XGetWindowProperty(display, window, name, 0, 4096, False, utf8, &type, &format, &count, &after, &data)
            != Success
        || !data)
        return {};
    // For this 8-bit data count is the byte length, and a longer title is cut at the requested
    // size.
    std::string text(reinterpret_cast<const char*>(data), count);
    XFree(data);
    return text;
}
