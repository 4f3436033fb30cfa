// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/SkinButton.h"

// The drop-down button of a combo box: a push button whose report the combo
// box takes as "open or close the list".
class CSkinComboButton : public CSkinButton {
    Q_OBJECT
public:
    explicit CSkinComboButton(QWidget* parent = nullptr)
        : CSkinButton(parent, kComboButton)
    {
    }
};
