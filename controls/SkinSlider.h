#pragma once

#include "controls/SkinWidget.h"

// A slider drawn from its channel and thumb bitmaps. It reports the user's
// moves through `moved`, with its index and the new position.
class CSkinSlider : public CSkinWidget {
    Q_OBJECT
public:
    using CSkinWidget::CSkinWidget;

signals:
    void moved(int index, int pos);
};
