// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What sets the members of the skinned button family apart. They share
// their pictures, drawing rule, pointer tracking and report; they differ in
// what a release over them does to their checked flag and in whether a
// checked one still follows the pointer.

// What a release over the button does to its checked flag.
enum class CheckOnRelease {
    Keep, // a push button's flag is its owner's to set
    Toggle, // a check box flips
    Set, // an option button checks itself; only its group unchecks it
};

struct ButtonBehaviour {
    CheckOnRelease onRelease = CheckOnRelease::Keep;
    // False: while checked, the button ignores the pointer and shows no
    // hover picture, so its checked picture stays in view.
    bool hoverWhileChecked = true;
};

inline constexpr ButtonBehaviour kPushButton { CheckOnRelease::Keep, true };
inline constexpr ButtonBehaviour kCheckBox { CheckOnRelease::Toggle, false };
inline constexpr ButtonBehaviour kOptionButton { CheckOnRelease::Set, false };
// The drop-down button of a combo box is a push button whose release the
// combo box takes as "open or close the list".
inline constexpr ButtonBehaviour kComboButton = kPushButton;

constexpr bool CheckedAfterRelease(CheckOnRelease rule, bool checked)
{
    switch (rule) {
    case CheckOnRelease::Toggle:
        return !checked;
    case CheckOnRelease::Set:
        return true;
    case CheckOnRelease::Keep:
        break;
    }
    return checked;
}

// Whether the pointer may give the button its hover picture now.
constexpr bool FollowsPointer(const ButtonBehaviour& behaviour, bool checked)
{
    return behaviour.hoverWhileChecked || !checked;
}
