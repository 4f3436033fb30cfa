#pragma once

#include <QStringList>
#include <string>

// What skinview is asked for when it starts: `skinview [--skin PATH] [FILE]`,
// FILE as file managers pass it through the desktop entry.
struct CommandLine {
    // The image to open, absolute and in the file system's encoding; empty
    // when none was named.
    std::string imageFile;
    // The skin package to start on instead of the default one; empty for
    // the default.
    std::string skinPackage;
};

// Reads `arguments` (the program's name first), against the current folder
// for a relative FILE. --help and --version print their text and end the
// process; so does a wrong option or a second file, with a message.
CommandLine ParseCommandLine(const QStringList& arguments);
