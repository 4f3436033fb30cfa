#pragma once

#include "controls/SkinButton.h"

// A button of the option group: a click checks it; unchecking the others
// is the group's business (see OptionGroup.h).
class CSkinOptionButton : public CSkinButton {
    Q_OBJECT
public:
    using CSkinButton::CSkinButton;

protected:
    void OnReleasedInside() override;
};
