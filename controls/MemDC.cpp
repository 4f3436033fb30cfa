// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/MemDC.h"

#include <QWidget>

CMemDC::CMemDC(QWidget& target, const QRect& rcPaint, const QPixmap& beneath)
    : m_target(target)
    , m_rcPaint(rcPaint)
{
    Begin(Qt::transparent);
    if (isActive())
        drawPixmap(0, 0, beneath);
}

CMemDC::CMemDC(QWidget& target, const QRect& rcPaint, const QColor& background)
    : m_target(target)
    , m_rcPaint(rcPaint)
{
    Begin(background);
}

void CMemDC::Begin(const QColor& start)
{
    // An empty rectangle has nothing to paint: the painter stays inactive
    // and the end puts nothing on the control.
    if (m_rcPaint.isEmpty())
        return;
    const qreal ratio = m_target.devicePixelRatioF();
    m_bmpOffscreen = QPixmap(m_rcPaint.size() * ratio);
    m_bmpOffscreen.setDevicePixelRatio(ratio);
    m_bmpOffscreen.fill(start);
    begin(&m_bmpOffscreen);
    // Drawing at the control's coordinates lands in the off-screen picture.
    translate(-m_rcPaint.topLeft());
}

CMemDC::~CMemDC()
{
    if (!isActive())
        return;
    end();
    QPainter screen(&m_target);
    screen.drawPixmap(m_rcPaint.topLeft(), m_bmpOffscreen);
}
