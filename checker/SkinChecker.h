// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checker/SkinBitmaps.h"
#include "checker/SkinFinding.h"

class CIniFile;

// Everything that would make the skin that `ini` describes look or work
// wrong in the viewer, reading its bitmaps through `bitmaps`. Findings
// come by section in the order of the viewer's readers, each section's by
// key.
SkinFindings CheckSkin(const CIniFile& ini, CSkinBitmaps& bitmaps);
