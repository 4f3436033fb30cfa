// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checker/DescriptionEntries.h"

#include <string>
#include <vector>

// The fields of an entry's value as the viewer's field splitter takes them
// off, each once and at most as many as the section has: a value that is
// read whole (the background's file name, the transparent colour) is one
// field.
std::vector<std::string> EntryFields(const DescribedEntry& entry);

// Findings about the text of one value: cut by Windows' length limits, too
// few fields, numbers and colours that are not numbers, flags that read
// otherwise than they seem to say.
void CheckFields(const DescribedEntry& entry, SkinFindings& findings);
