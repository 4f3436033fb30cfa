// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ButtonImage.h"

ButtonImage ChooseButtonImage(const ButtonState& state)
{
    if (state.twoImage)
        return state.checked ? ButtonImage::Down : ButtonImage::Normal;
    // A checked button under the pointer skips this rule and goes on to the pressed and hover
    // rules, which is why it shows Hover.
    if (state.checked && !state.mouseOver)
        return ButtonImage::Down;
    if (state.pressed)
        return ButtonImage::Down;
    if (state.mouseOver)
        return ButtonImage::Hover;
    // Disabled comes after the pointer rules, so a disabled button under the pointer still shows
    // Hover.
    if (state.disabled)
        return ButtonImage::Disabled;
    return ButtonImage::Normal;
}
