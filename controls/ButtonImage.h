// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The four pictures of a skinned button, in the order of the frames of its
// bitmap strip.
enum class ButtonImage { Normal, Hover, Down, Disabled };

// What decides the picture a button of the family shows.
struct ButtonState {
    bool twoImage = false; // only the normal and the pressed picture are shown
    bool checked = false; // checked, or held down by its owner
    bool mouseOver = false; // the pointer is over it
    bool pressed = false; // the left mouse button is down on it
    bool disabled = false;
};

// The picture for `state`: the first rule that matches wins, so a checked
// button in two-image mode shows its pressed picture whatever else holds,
// and a checked button under the pointer shows its hover picture.
ButtonImage ChooseButtonImage(const ButtonState& state);
