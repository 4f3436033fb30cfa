// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader learns of the skinned controls, through Qt's
// accessibility interfaces (and so through AT-SPI): each button of the
// family as a push button, check box or option button with its name, state
// and press or toggle action; each slider with its value and range; each
// label with its text; each combo box with the text chosen. Edit boxes and
// lists are Qt's own, with the names their window gives them.
namespace SkinAccessible {

// Makes Qt ask here for the skinned controls' interfaces; once is enough.
void Install();

} // namespace SkinAccessible
