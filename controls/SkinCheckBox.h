#pragma once

#include "controls/SkinButton.h"

// A button that a click checks or unchecks.
class CSkinCheckBox : public CSkinButton {
    Q_OBJECT
public:
    using CSkinButton::CSkinButton;

protected:
    void OnReleasedInside() override;
};
