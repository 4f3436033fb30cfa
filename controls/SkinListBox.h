#pragma once

#include "controls/SkinWidget.h"

// A list of numbered rows with a skinned scroll bar.
class CSkinListBox : public CSkinWidget {
public:
    using CSkinWidget::CSkinWidget;
};
