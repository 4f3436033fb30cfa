// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/SkinEdit.h"

// The edit part of a combo box: an edit box that starts black on black
// with a black border, until the skin gives its colours.
class CSkinComboEdit : public CSkinEdit {
public:
    explicit CSkinComboEdit(QWidget* parent = nullptr)
        : CSkinEdit(parent)
    {
        SetBackColor(MakeColorRef(0x00, 0x00, 0x00));
        SetBorderColor(MakeColorRef(0x00, 0x00, 0x00));
    }
};
