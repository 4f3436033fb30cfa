// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <string>
#include <vector>

// What skinview is asked for when it starts: `skinview [--skin PATH]
// [FILE...]`, files as file managers pass them through the desktop entry.
// One FILE may be a folder, whose first image opens.
struct CommandLine {
    // The images to open, absolute and in the file system's encoding: one,
    // or several to step through; none when none was named.
    std::vector<std::string> imageFiles;
    // The skin package to start on instead of the default one; empty for
    // the default.
    std::string skinPackage;
};

// Reads `arguments` (the program's name first), against the current folder
// for a relative FILE. --help and --version print their text and end the
// process; so does a wrong option, with a message.
CommandLine ParseCommandLine(const QStringList& arguments);
