// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checker/DescriptionEntries.h"
#include "checker/SkinBitmaps.h"

#include <optional>
#include <string>
#include <vector>

// Where the description puts each thing it places, worked out as the
// viewer's readers work it out.

enum class PlacedKind {
    Control, // a control on the window
    Viewer, // the image viewer control's rectangle
    Picture, // drawn on the background beneath the controls (the icon)
    Notifier // a button on the notifier popup, in the popup's coordinates
};

struct PlacedControl {
    std::string section;
    std::string key;
    std::string name;
    PlacedKind kind = PlacedKind::Control;
    // The rectangle as the description writes it; nothing for a slider,
    // which takes only the corner from it and its size from its bitmaps.
    std::optional<PixelRect> written;
    // What it covers on its surface while shown.
    PixelRect covered;
    // All it can ever cover: a combo box also its open list.
    PixelRect reach;
};

std::vector<PlacedControl> PlaceControls(const std::vector<DescribedEntry>& entries, CSkinBitmaps& bitmaps);
