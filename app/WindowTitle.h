// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The file shown and its page: "NAME" or "NAME (page 2 of 5)"; empty while
// nothing is shown.
std::string ShownPageName(std::string_view fileName, int page, int pageCount);

// The main window's title, which lets a taskbar tell skinview's windows
// apart: "NAME — 76% — skinview" for an image of one page, "NAME (page 2 of
// 5) — 76% — skinview" for one of several, and the program's name alone
// while nothing is shown. A zoom of 0 is left out.

std::string WindowTitle(std::string_view program, std::string_view fileName, int page, int pageCount, int zoomPercent);
