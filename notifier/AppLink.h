// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Links of the form "app:command" are the page's way to ask the
// application for something; they are never followed as addresses.

// The command of `address` when it is such a link (the prefix in any
// capitals), else nothing.
std::optional<std::string> AppCommandOf(std::string_view address);
