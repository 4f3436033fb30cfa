// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Whether the file at `path` starts as a ZIP archive does: with a local file
// header, or with the marker of the first disk of a split or spanned set. A
// file without an end record that does not start so is no ZIP archive at
// all, rather than a disk of a set whose last disk is missing.
bool StartsAsZipArchive(const std::string& path);
