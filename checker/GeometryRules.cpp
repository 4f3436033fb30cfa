// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/GeometryRules.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// Every pair is compared; a skin has some dozens of controls, and one with
// thousands is broken beyond what overlaps can tell.
constexpr std::size_t kMostControlsCompared = 4096;

// Edges in 64 bits: a broken skin's coordinates may lie anywhere an int
// reaches, and their sums must not overflow.
struct Edges {
    std::int64_t left, top, right, bottom;

    explicit Edges(const PixelRect& r)
        : left(r.x)
        , top(r.y)
        , right(std::int64_t { r.x } + r.width)
        , bottom(std::int64_t { r.y } + r.height)
    {
    }
    bool IsEmpty() const { return right <= left || bottom <= top; }
};

bool Overlap(const PixelRect& a, const PixelRect& b)
{
    const Edges ea(a);
    const Edges eb(b);
    if (ea.IsEmpty() || eb.IsEmpty())
        return false;
    return std::max(ea.left, eb.left) < std::min(ea.right, eb.right)
        && std::max(ea.top, eb.top) < std::min(ea.bottom, eb.bottom);
}

std::string Describe(const PixelRect& r)
{
    const Edges e(r);
    return std::to_string(e.left) + "," + std::to_string(e.top) + "," + std::to_string(e.right) + ","
        + std::to_string(e.bottom);
}

std::string Who(const PlacedControl& control)
{
    std::string who = "[" + control.section + "] " + control.key;
    if (!control.name.empty())
        who += " (" + control.name + ")";
    return who;
}

// Play and pause take turns at one place: the viewer hides pause after a
// load and shows play.
bool ShareTheirPlace(const PlacedControl& a, const PlacedControl& b)
{
    const auto playAndPause = [](const PlacedControl& play, const PlacedControl& pause) {
        return play.name == "BUTTON_PLAY" && pause.name == "BUTTON_PAUSE";
    };
    return a.section == "BUTTONINFO" && b.section == "BUTTONINFO" && (playAndPause(a, b) || playAndPause(b, a));
}

void CheckWritten(const PlacedControl& control, SkinFindings& findings)
{
    if (!control.written)
        return;
    const PixelRect& r = *control.written;
    if (r.width < 0 || r.height < 0) {
        findings.push_back({ control.section, control.key, "rectangle",
            Describe(r) + " is inverted: right or bottom lies before left or top" });
    } else if (r.IsEmpty()) {
        findings.push_back({ control.section, control.key, "rectangle", Describe(r) + " is empty" });
    }
}

void CheckWithin(
    const PlacedControl& control, const PixelSize& surface, std::string_view surfaceName, SkinFindings& findings)
{
    const Edges e(control.reach);
    if (e.IsEmpty())
        return;
    if (e.left < 0 || e.top < 0 || e.right > surface.width || e.bottom > surface.height) {
        findings.push_back({ control.section, control.key, "rectangle",
            Describe(control.reach) + " reaches outside the " + std::string(surfaceName) + " ("
                + std::to_string(surface.width) + " x " + std::to_string(surface.height) + ")" });
    }
}

} // namespace

void CheckPlacement(const std::vector<PlacedControl>& placed, std::optional<PixelSize> window,
    std::optional<PixelSize> notifier, SkinFindings& findings)
{
    for (const PlacedControl& control : placed) {
        CheckWritten(control, findings);
        if (control.kind == PlacedKind::Notifier) {
            if (notifier)
                CheckWithin(control, *notifier, "notifier's picture", findings);
        } else if (window) {
            CheckWithin(control, *window, "background", findings);
        }
    }

    if (placed.size() > kMostControlsCompared) {
        findings.push_back({ placed[kMostControlsCompared].section, placed[kMostControlsCompared].key, "",
            "more than " + std::to_string(kMostControlsCompared) + " controls: their overlaps are not checked" });
        return;
    }
    // Each control names the first one before it that it overlaps and
    // counts the rest, so that a pile of controls gives a line each, not
    // one for every pair.
    const auto onWindow = [](const PlacedControl& c) { return c.kind == PlacedKind::Control; };
    for (std::size_t j = 0; j < placed.size(); ++j) {
        const PlacedControl& b = placed[j];
        if (!onWindow(b))
            continue;
        const PlacedControl* first = nullptr;
        std::size_t others = 0;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const PlacedControl& a = placed[i];
            if (i == j || !Overlap(a.covered, b.covered))
                continue;
            if (a.kind == PlacedKind::Viewer) {
                findings.push_back({ b.section, b.key, "rectangle",
                    "overlaps the image viewer's rectangle " + Describe(a.covered) + " ([CONTROL])" });
            } else if (i < j && onWindow(a) && !ShareTheirPlace(a, b)) {
                if (!first)
                    first = &a;
                else
                    ++others;
            }
        }
        if (first) {
            std::string message = "overlaps " + Who(*first);
            if (others > 0)
                message += " and " + std::to_string(others) + " more before it";
            findings.push_back({ b.section, b.key, "rectangle", message });
        }
    }
}
