// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/SkinButton.h"

// A button of the family that a release over it checks or unchecks. While
// checked it shows its pressed picture and ignores the pointer.
class CSkinCheckBox : public CSkinButton {
    Q_OBJECT
public:
    explicit CSkinCheckBox(QWidget* parent = nullptr)
        : CSkinButton(parent, kCheckBox)
    {
    }
};
