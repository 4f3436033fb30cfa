// SPDX-License-Identifier: GPL-3.0-or-later
// peer-bench: skinview beside the image viewers a Linux user would pick,
// whole processes from launch, on one X server: the time to the first
// frame of the picture on the screen, and the memory (PSS of the process
// and all its children) 2 s and 7 s after it, when skinview's notifier
// popup has come and gone. The programs take turns, run after run, so a
// load on the machine weighs on all of them alike.
//
// Usage: peer-bench RUNS FILE...  (skinview is taken from beside this
// program; qimgv and feh from the PATH). Each FILE must hold a square of
// pure magenta (#FF00FF) around its centre, a fifth of its sides: the
// frame counts as shown once a patch of it is on the screen.

#include "bench/Percentile.h"
#include "tests/support/CloseRequest.h"
#include "tests/support/X11Display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string name;
    std::vector<std::string> arguments; // the file is added last
};

// Adds the windows that became mapped on the root since the last call.
void CollectMappedWindows(Display* display, std::vector<Window>& windows)
{
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect)
            windows.push_back(event.xmap.window);
    }
}

// Whether the screen under `window` shows a patch of the picture's magenta.
bool ShowsMarker(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.width < 1 || attributes.height < 1)
        return false;
    int x = 0;
    int y = 0;
    Window child = 0;
    const Window root = DefaultRootWindow(display);
    XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
    // Only the part of the window on the screen can be read.
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int width = std::min(x + attributes.width, DisplayWidth(display, DefaultScreen(display))) - left;
    const int height = std::min(y + attributes.height, DisplayHeight(display, DefaultScreen(display))) - top;
    if (width < 1 || height < 1)
        return false;
    XImage* image = XGetImage(
        display, root, left, top, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image)
        return false;
    int hits = 0;
    for (int row = 0; row < height && hits < 16; row += 4) {
        for (int column = 0; column < width; column += 4) {
            const unsigned long pixel = XGetPixel(image, column, row);
            const unsigned long red = (pixel >> 16) & 0xFF;
            const unsigned long green = (pixel >> 8) & 0xFF;
            const unsigned long blue = pixel & 0xFF;
            if (red > 200 && green < 60 && blue > 200)
                ++hits;
        }
    }
    XDestroyImage(image);
    return hits >= 16;
}

// The PIDs of `pid` and all its descendants.
std::vector<pid_t> ProcessTree(pid_t pid)
{
    std::multimap<pid_t, pid_t> children;
    if (DIR* proc = opendir("/proc")) {
        while (const dirent* entry = readdir(proc)) {
            const pid_t child = std::atoi(entry->d_name);
            if (child <= 0)
                continue;
            std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
            std::string line;
            std::getline(stat, line);
            const auto close = line.rfind(')');
            if (close == std::string::npos)
                continue;
            char state = 0;
            int parent = 0;
            if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2)
                children.emplace(parent, child);
        }
        closedir(proc);
    }
    std::vector<pid_t> tree { pid };
    for (size_t i = 0; i < tree.size(); ++i) {
        const auto [first, last] = children.equal_range(tree[i]);
        for (auto it = first; it != last; ++it)
            tree.push_back(it->second);
    }
    return tree;
}

// PSS of the process tree of `pid`, in MB, and how many processes it has.
std::pair<double, size_t> TreePss(pid_t pid)
{
    double kilobytes = 0;
    const std::vector<pid_t> tree = ProcessTree(pid);
    for (const pid_t member : tree) {
        std::ifstream rollup("/proc/" + std::to_string(member) + "/smaps_rollup");
        std::string line;
        while (std::getline(rollup, line)) {
            if (line.rfind("Pss:", 0) == 0) {
                kilobytes += std::atof(line.c_str() + 4);
                break;
            }
        }
    }
    return { kilobytes / 1024, tree.size() };
}

void Close(Display* display, const std::vector<Window>& windows, pid_t pid)
{
    for (const Window window : windows)
        SendCloseRequest(display, window);
    for (int i = 0; i < 60; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        if (i == 40)
            kill(pid, SIGTERM);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

struct Run {
    double firstFrameMs = 0;
    double pssAfter2s = 0;
    double pssAfter7s = 0;
    size_t processes = 0;
};

// One start of `program` on `file`; with `memory`, it stays 7 s after the
// first frame for the memory readings.
std::optional<Run> RunOnce(Display* display, const Program& program, const std::string& file, bool memory)
{
    std::vector<std::string> arguments = program.arguments;
    arguments.push_back(file);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::seconds(60);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return std::nullopt;
    // Any window of the program may be the one with the picture (a popup
    // may come first).
    std::vector<Window> windows;
    bool shown = false;
    while (!shown && Clock::now() < deadline) {
        CollectMappedWindows(display, windows);
        shown = std::any_of(windows.begin(), windows.end(), [&](Window w) { return ShowsMarker(display, w); });
        if (!shown)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    XSelectInput(display, DefaultRootWindow(display), NoEventMask);
    const auto frame = Clock::now();
    Run run;
    run.firstFrameMs = std::chrono::duration<double, std::milli>(frame - start).count();
    if (shown && memory) {
        std::this_thread::sleep_until(frame + std::chrono::seconds(2));
        run.pssAfter2s = TreePss(pid).first;
        std::this_thread::sleep_until(frame + std::chrono::seconds(7));
        std::tie(run.pssAfter7s, run.processes) = TreePss(pid);
    }
    Close(display, windows, pid);
    if (!shown)
        return std::nullopt;
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: peer-bench RUNS FILE...\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const std::string skinview = (std::filesystem::path(argv[0]).parent_path() / "skinview").string();
    const std::vector<Program> programs = {
        { "skinview", { skinview } },
        { "qimgv", { "qimgv" } },
        { "feh", { "feh", "--scale-down" } },
    };
    const DisplayPtr display(XOpenDisplay(nullptr));
    if (!display) {
        std::fprintf(stderr, "peer-bench: no X display\n");
        return 1;
    }
    // A window that goes while it is read is read again, or not at all.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    std::printf("%-28s %-9s %9s %7s %7s %11s %11s %5s\n", "file", "program", "frame_ms", "vs_qimgv", "vs_feh",
        "pss2s_MB", "pss7s_MB", "procs");
    for (int f = 2; f < argc; ++f) {
        const std::string file = argv[f];
        std::map<std::string, std::vector<double>> frames;
        std::map<std::string, Run> memory;
        // One start each first, untimed: the file is in the cache and the
        // programs' libraries are loaded alike for all.
        for (const Program& program : programs)
            RunOnce(display.get(), program, file, false);
        for (int run = 0; run <= runs; ++run) {
            for (const Program& program : programs) {
                const bool lastRun = run == runs;
                const std::optional<Run> result = RunOnce(display.get(), program, file, lastRun);
                if (!result) {
                    std::fprintf(stderr, "peer-bench: %s showed no frame of %s\n", program.name.c_str(), file.c_str());
                    return 1;
                }
                if (lastRun)
                    memory[program.name] = *result;
                else
                    frames[program.name].push_back(result->firstFrameMs);
            }
        }
        const double qimgv = Median(frames["qimgv"]);
        const double feh = Median(frames["feh"]);
        for (const Program& program : programs) {
            const double ms = Median(frames[program.name]);
            const Run& held = memory[program.name];
            std::printf("%-28s %-9s %9.0f %7.2f %7.2f %11.0f %11.0f %5zu\n",
                std::filesystem::path(file).filename().c_str(), program.name.c_str(), ms, ms / qimgv, ms / feh,
                held.pssAfter2s, held.pssAfter7s, held.processes);
        }
        std::fflush(stdout);
    }
    return 0;
}
