// SPDX-License-Identifier: GPL-3.0-or-later
// startup-bench: the time from starting skinview to its main window on the
// screen, painted, with the notifier popup's page and without it
// (SKINVIEW_NO_NOTIFIER_PAGE). Run on an X server without a window manager
// (bench/startup-bench.sh starts one): the first window mapped on the root
// is the main window.
//
// Usage: startup-bench [runs] [file] (skinview is taken from beside this
// program; with a file, it is started on it: the window must not wait for
// the picture)

// Qt's headers before Xlib's, whose macros (None, CursorShape) they use as names.
#include "bench/Percentile.h"
#include "skins/SkinLayout.h"
#include "tests/support/CloseRequest.h"
#include "tests/support/X11Display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

unsigned long PixelAt(Display* display, Window window, int x, int y)
{
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

// The first window that becomes mapped on the root; none within 30 s.
std::optional<Window> WaitForMappedWindow(Display* display)
{
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect)
                continue;
            // A window not wholly on the screen (the notifier popup as it
            // starts to slide in, the page's helper before skinview takes
            // it into the popup) is not the main one.
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xmap.window, &attributes) && attributes.x >= 0 && attributes.y >= 0
                && attributes.x + attributes.width <= DisplayWidth(display, DefaultScreen(display))
                && attributes.y + attributes.height <= DisplayHeight(display, DefaultScreen(display)))
                return event.xmap.window;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return std::nullopt;
}

// Waits until the middle of `window` shows something other than the root
// beneath it: the first frame is on the screen.
bool WaitForFirstFrame(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return false;
    const int x = attributes.x + attributes.width / 2;
    const int y = attributes.y + attributes.height / 2;
    const Window root = DefaultRootWindow(display);
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
        // The root's own pixels are what Xvfb shows where no window is.
        if (PixelAt(display, root, x, y) != 0)
            return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

void Close(Display* display, Window window, pid_t pid)
{
    SendCloseRequest(display, window);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// The button whose hover frame is timed, on the default skin.
QRect HoverButton()
{
    for (const SkinControl& control : LayoutOf(kDefaultArrangement).controls) {
        if (control.name == "BUTTON_NEXT")
            return control.rect;
    }
    return {};
}

// Milliseconds from the pointer's arrival on a skinned button of `window`
// to its hover frame on the screen; nothing when none came within 5 s.
std::optional<double> TimeHover(Display* display, Window window)
{
    const QRect button = HoverButton();
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), button.x(), button.y(), &x, &y, &child);
    const auto grab = [&] {
        XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(button.width()),
            static_cast<unsigned>(button.height()), AllPlanes, ZPixmap);
        std::vector<unsigned long> pixels;
        for (int row = 0; image && row < button.height(); ++row) {
            for (int column = 0; column < button.width(); ++column)
                pixels.push_back(XGetPixel(image, column, row));
        }
        if (image)
            XDestroyImage(image);
        return pixels;
    };
    const std::vector<unsigned long> before = grab();
    XTestFakeMotionEvent(display, -1, x + button.width() / 2, y + button.height() / 2, CurrentTime);
    XFlush(display);
    const auto arrived = Clock::now();
    while (Clock::now() - arrived < std::chrono::seconds(5)) {
        if (grab() != before)
            return std::chrono::duration<double, std::milli>(Clock::now() - arrived).count();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return std::nullopt;
}

struct Start {
    double windowMs = 0;
    std::optional<double> hoverMs; // started on a file: while it decodes
};

// Milliseconds from the start of skinview to its painted main window, and
// with a file, to a button's hover frame 0.3 s later, while the file decodes.
std::optional<Start> TimeOneStart(Display* display, const std::string& program, std::string file, bool withPage)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (std::string(*e).rfind("SKINVIEW_NO_NOTIFIER_PAGE=", 0) != 0)
            env.emplace_back(*e);
    }
    if (!withPage)
        env.emplace_back("SKINVIEW_NO_NOTIFIER_PAGE=1");
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string arg0 = program;
    char* argv[] = { arg0.data(), file.empty() ? nullptr : file.data(), nullptr };

    XTestFakeMotionEvent(display, -1, 0, 0, CurrentTime);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        return std::nullopt;
    const std::optional<Window> window = WaitForMappedWindow(display);
    const bool painted = window && WaitForFirstFrame(display, *window);
    const auto end = Clock::now();
    XSelectInput(display, DefaultRootWindow(display), NoEventMask);
    Start result;
    result.windowMs = std::chrono::duration<double, std::milli>(end - start).count();
    if (painted && !file.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        result.hoverMs = TimeHover(display, *window);
    }
    if (window)
        Close(display, *window, pid);
    else {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    if (!painted)
        return std::nullopt;
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const std::string file = argc > 2 ? argv[2] : std::string();
    const std::string program = (std::filesystem::path(argv[0]).parent_path() / "skinview").string();
    const DisplayPtr display(XOpenDisplay(nullptr));
    if (!display) {
        std::fprintf(stderr, "startup-bench: no X display\n");
        return 1;
    }
    // The two kinds of start take turns, so that a load on the machine
    // weighs on both alike.
    std::vector<double> with, without, hover;
    for (int i = 0; i < runs; ++i) {
        for (const bool withPage : { false, true }) {
            const std::optional<Start> started = TimeOneStart(display.get(), program, file, withPage);
            if (!started) {
                std::fprintf(stderr, "startup-bench: skinview showed no painted window\n");
                return 1;
            }
            (withPage ? with : without).push_back(started->windowMs);
            if (!file.empty()) {
                if (!started->hoverMs) {
                    std::fprintf(stderr, "startup-bench: the button showed no hover frame within 5 s\n");
                    return 1;
                }
                hover.push_back(*started->hoverMs);
            }
        }
    }
    std::printf("main window on screen, median of %d starts:\n", runs);
    std::printf("  without the notifier page: %7.1f ms (min %.1f)\n", Median(without),
        *std::min_element(without.begin(), without.end()));
    std::printf("  with the notifier page:    %7.1f ms (min %.1f)\n", Median(with),
        *std::min_element(with.begin(), with.end()));
    if (!hover.empty())
        std::printf("a button's hover frame 0.3 s later, while the picture decodes: %.1f ms (max %.1f)\n",
            Median(hover), *std::max_element(hover.begin(), hover.end()));
    return 0;
}
