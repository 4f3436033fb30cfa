// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checker/SectionLayouts.h"
#include "checker/SkinFinding.h"

#include <string>
#include <vector>

class CIniFile;

// A value of the description that the viewer reads and builds from.
struct DescribedEntry {
    const SectionLayout* section = nullptr;
    std::string key;
    // As the viewer reads it: cut after CIniFile::kLongestValue characters.
    std::string value;
    // A control's index: its key number - 1 (0 in a single-entry section).
    int index = 0;
    // Its place in the list of its kind, which the viewer's commands and
    // notifications go by.
    int position = 0;
    // The value's length in the file, before the viewer's reader cuts it.
    std::size_t storedLength = 0;
};

// The entries that the viewer's readers take from `ini`, in the order they
// run, scanning numbered sections as the viewer does (keys 1 to N, N being
// the number of keys). Adds a finding for every key the scan skips or reads
// under another number, every empty value, and every single-entry section
// whose absence leaves something of the previous skin in place.
std::vector<DescribedEntry> ReadDescribedEntries(const CIniFile& ini, SkinFindings& findings);
