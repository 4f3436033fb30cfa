// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checker/SkinFinding.h"

class CIniFile;

// Sections and keys that the viewer never reads, each with the name it
// reads that is nearest, for a typo: a misspelt section is dropped whole.
// Names of sections and keys compare without regard to letter case, as on
// Windows.
void CheckUnreadNames(const CIniFile& ini, SkinFindings& findings);
