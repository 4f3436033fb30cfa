// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowTitle.h"

namespace {

constexpr std::string_view kDash = " \xE2\x80\x94 "; // an em dash between spaces

} // namespace

std::string ShownPageName(std::string_view fileName, int page, int pageCount)
{
    // An empty name or a page count of zero or less means nothing is shown, and the empty result
    // makes WindowTitle fall back to the program's name alone.
    if (fileName.empty() || pageCount <= 0)
        return {};
    std::string name(fileName);
    // A single page adds no note: ("a.png", 1, 1) gives "a.png", ("a.tif", 2, 5) gives "a.tif
    // (page 2 of 5)"; page is not checked against the count.
    if (pageCount > 1)
        name += " (page " + std::to_string(page) + " of " + std::to_string(pageCount) + ")";
    return name;
}

std::string WindowTitle(std::string_view program, std::string_view fileName, int page, int pageCount, int zoomPercent)
{
    std::string title = ShownPageName(fileName, page, pageCount);
    if (title.empty())
        return std::string(program);
    // A zero or negative percent drops the zoom part, giving "a.png — skinview".
    if (zoomPercent > 0)
        title += std::string(kDash) + std::to_string(zoomPercent) + "%";
    title += kDash;
    title += program;
    return title;
}
