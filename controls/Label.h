#pragma once

#include "controls/SkinWidget.h"

// A text over the skin. Labels let the mouse through, so a press on one
// moves the window like a press on the bare background.
class CLabel : public CSkinWidget {
public:
    explicit CLabel(QWidget* parent = nullptr, QPixmap beneath = QPixmap())
        : CSkinWidget(parent, std::move(beneath))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
};
