// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// A file dialog's filter written as Windows programs write it: pairs of a
// description and its patterns, each part ended by "|", the patterns
// parted by ";", the list ended by an empty part ("||"). Returned in Qt's
// notation: "description (pattern pattern)" per pair, the pairs joined by
// ";;". The list ends at the first empty part, as it does on Windows; a
// pair without a pattern is left out. "*.*" becomes "*", so that files
// without an extension show as well.
std::string QtFileFilter(std::string_view filter);
