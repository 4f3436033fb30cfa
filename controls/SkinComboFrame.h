#pragma once

#include "controls/SkinWidget.h"

// A combo box: frame, drop-down button, edit part and list.
class CSkinComboFrame : public CSkinWidget {
public:
    using CSkinWidget::CSkinWidget;
};
