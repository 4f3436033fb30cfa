// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where an entry named `entryName` ('/'-separated) is written below
// `folder`. With `keepPath` the name keeps its folders, less a leading drive
// ("C:") and leading separators; without it only its last component is used.
// "." and ".." components are resolved; a name that climbs above `folder`,
// or holds a NUL byte, has no destination.
std::optional<std::string> ExtractDestination(const std::string& folder, const std::string& entryName, bool keepPath);

// `folder` as every destination below it starts: without trailing
// separators. An entry whose destination equals it ("./", "a/..") names the
// folder itself.
std::string DestinationFolder(const std::string& folder);

// True when the file system can hold `path`: with its terminating NUL it
// fits PATH_MAX bytes, and none of its components is longer than NAME_MAX.
// Checked before anything is made for an entry, so that a name no system
// could hold never leaves folders behind.
bool WithinPathLimits(std::string_view path);
