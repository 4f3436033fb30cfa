// SPDX-License-Identifier: GPL-3.0-or-later
// skinview-skin-check (skin-check in the build tree, by a link): reads a
// skin as skinview reads it and reports, one line each, what would make it
// look or work wrong. It speaks of itself by the name it was started as.

#include "checker/QtSkinBitmaps.h"
#include "checker/SkinChecker.h"
#include "checker/SkinSource.h"
#include "skin/description/IniFile.h"
#include "skin/description/SkinPath.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

// These codes are the exit statuses the usage text states.
enum ExitStatus { kClean = 0, kFindings = 1, kUnreadable = 2 };

constexpr std::string_view kUsage = " PACKAGE_OR_FOLDER\n"
                                    "\n"
                                    "Reads a skinview skin, a package (.zip, .skn) or an unpacked skin folder (or\n"
                                    "its Skin.ini), the way skinview reads it, and prints one line for each thing\n"
                                    "that would make it look or work wrong: [SECTION] key, field: what is wrong.\n"
                                    "\n"
                                    "Exit status: 0 no finding, 1 findings, 2 the skin cannot be read.\n";

void PrintUsage(std::FILE* to, const std::string& program)
{
    // kUsage views a string literal, so its data() ends in a null character as %s needs.
    std::fprintf(to, "Usage: %s%s", program.c_str(), kUsage.data());
}

int Check(const std::string& program, const std::string& path)
{
    // The source holds any unpacked work folder, and it lives until Check returns, so the bitmaps
    // stay on disk for the whole check.
    const CSkinSource source(path);
    if (!source.IsOpen()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), source.Error().c_str());
        return kUnreadable;
    }
    const std::string& description = source.Description();

    // Bitmaps are looked up beside the description, which in a package may sit in the folder the
    // skin was zipped in rather than at the top.
    CQtSkinBitmaps bitmaps(GetPathFolder(description));
    const SkinFindings findings = CheckSkin(CIniFile(description), bitmaps);
    // Findings go to standard output, one per line, and the count goes to standard error, so piped
    // output holds only findings.
    for (const SkinFinding& finding : findings)
        std::printf("%s\n", FormatFinding(finding).c_str());
    std::fprintf(stderr, "%s: %s: %zu finding%s\n", program.c_str(), path.c_str(), findings.size(),
        findings.size() == 1 ? "" : "s");
    return findings.empty() ? kClean : kFindings;
}

} // namespace

int main(int argc, char* argv[])
{
    // The program speaks of itself by the file name it was started as, with a fixed name when argv
    // is empty.
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "skin-check";
    // Help is given only as the sole argument; it goes to standard output with status 0.
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        PrintUsage(stdout, program);
        return kClean;
    }
    // Anything but exactly one non-empty argument prints usage to standard error and exits with
    // status 2.
    if (argc != 2 || std::string_view(argv[1]).empty()) {
        PrintUsage(stderr, program);
        return kUnreadable;
    }
    return Check(program, argv[1]);
}
