// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Makes the folder `path` and every missing folder above it; true when the
// folder exists afterwards. An empty path or the root counts as existing.
// A path longer than PATH_MAX makes nothing. The path is walked once, in
// place: one copy of it, and one system call or two for each folder.
bool CreateFolderPath(std::string path);

// The folder part of `path`: everything before its last '/' (empty when it
// has none).
std::string ParentFolder(const std::string& path);
