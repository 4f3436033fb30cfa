#include "controls/SkinButton.h"

#include <QMouseEvent>

void CSkinButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that ends outside the button reports nothing.
    const bool inside = event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    CSkinWidget::mouseReleaseEvent(event);
    if (!inside)
        return;
    OnReleasedInside();
    emit released(m_nIndex);
}
