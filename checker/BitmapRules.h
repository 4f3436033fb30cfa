// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checker/ControlPlacement.h"
#include "checker/DescriptionEntries.h"
#include "checker/SkinBitmaps.h"

#include <vector>

// The picture of the notifier popup, which the description does not name:
// it is always this file of the skin folder.
inline constexpr std::string_view kNotifierPicture = "dlgTaskNotifier.bmp";

// Every file field of the entry that names no readable Windows bitmap.
void CheckFileFields(const DescribedEntry& entry, CSkinBitmaps& bitmaps, SkinFindings& findings);

// Button strips whose width is not four whole frames, or whose frames are
// not as large as the button they are stretched over.
void CheckStrips(const std::vector<DescribedEntry>& entries, CSkinBitmaps& bitmaps, SkinFindings& findings);

// A notifier popup without its picture.
void CheckNotifierPicture(CSkinBitmaps& bitmaps, SkinFindings& findings);

// The window's shape: a transparent colour that the background does not
// hold (nothing is cut out and the window is a plain rectangle), and
// controls that lie partly over the cut-out background, where the shape
// hides them.
void CheckWindowShape(const std::vector<DescribedEntry>& entries, const std::vector<PlacedControl>& placed,
    CSkinBitmaps& bitmaps, SkinFindings& findings);
