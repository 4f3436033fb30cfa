// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "skins/SkinLayout.h"
#include "skins/SkinTheme.h"

#include <span>

// The skin packages that skin-gen writes: a theme, the arrangement of its
// window and the package's file name. The default skin is a ".skn".
struct BundledSkin {
    const SkinTheme& theme;
    Arrangement arrangement;
    const char* fileName;
};

std::span<const BundledSkin> BundledSkins();
