// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "skins/SkinLayout.h"

#include <QString>
#include <array>

// The names of the bitmaps in a package, shared by the description that
// names them and the packer that stores them.

inline const QString kBackgroundFile = "Background.bmp";
inline const QString kIconFile = "Icon.bmp";
// The notifier popup's picture, found by this name in every skin.
inline const QString kNotifierFile = "dlgTaskNotifier.bmp";

// A button's, check box's or option button's strip, a combo box's drop-down
// strip.
inline QString StripFile(const SkinControl& control)
{
    return control.name + ".bmp";
}

// A slider's channel, thumb and active thumb.
inline std::array<QString, 3> SliderFiles(const SkinControl& slider)
{
    return { slider.name + "_CHANNEL.bmp", slider.name + "_THUMB.bmp", slider.name + "_THUMBACTIVE.bmp" };
}

// The seven scroll-bar pictures, which every list of a skin shares, in the
// order a list's entry names them.
inline std::array<QString, 7> ScrollBarFiles()
{
    return { "SCROLL_TRACK.bmp", "SCROLL_UP.bmp", "SCROLL_UPPRESSED.bmp", "SCROLL_DOWN.bmp", "SCROLL_DOWNPRESSED.bmp",
        "SCROLL_THUMB.bmp", "SCROLL_THUMBPRESSED.bmp" };
}
