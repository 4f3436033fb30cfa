// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/SkinButton.h"

// A button of the option group: a release over it checks it, also when it
// already is; unchecking the others is the group's business (see
// OptionGroup.h). While checked it shows its pressed picture and ignores
// the pointer.
class CSkinOptionButton : public CSkinButton {
    Q_OBJECT
public:
    explicit CSkinOptionButton(QWidget* parent = nullptr)
        : CSkinButton(parent, kOptionButton)
    {
    }
};
