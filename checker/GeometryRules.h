// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checker/ControlPlacement.h"

#include <optional>

// Rectangles that are empty or given the wrong way round, that reach
// beyond the surface they lie on (the background, or the notifier's
// picture), and controls that cover each other or the image viewer.
// A surface whose bitmap did not load is not measured against.
void CheckPlacement(const std::vector<PlacedControl>& placed, std::optional<PixelSize> window,
    std::optional<PixelSize> notifier, SkinFindings& findings);
