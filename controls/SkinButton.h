#pragma once

#include "controls/SkinWidget.h"

// A push button drawn from the skin. It reports a release of the left mouse
// button over it through `released`, with its index; whoever builds it
// connects that to what the report means.
class CSkinButton : public CSkinWidget {
    Q_OBJECT
public:
    using CSkinWidget::CSkinWidget;

    // Checked, or held down: selects the pressed picture. The check box and
    // the option button change it; a push button never does.
    bool m_bChecked = false;

signals:
    void released(int index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // What a release over the button does to it before it reports.
    virtual void OnReleasedInside() { }
};
