#pragma once

#include "skins/SkinTheme.h"

#include <span>

// The skin packages that skin-gen writes: a theme and the package's file
// name. The default skin is a ".skn".
struct BundledSkin {
    const SkinTheme& theme;
    const char* fileName;
};

std::span<const BundledSkin> BundledSkins();
