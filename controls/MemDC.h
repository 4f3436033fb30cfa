// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QRect>

class QWidget;

// Off-screen painting for a control's paint handler: the handler draws
// into this painter, at the control's own coordinates, in as many steps as
// it needs, and the finished picture of `rcPaint` reaches the control in one
// block when the object goes at the end of the handler. Drawing outside
// `rcPaint` is lost. Lives on the stack of one paintEvent.
class CMemDC : public QPainter {
public:
    // Starts from `beneath`, the background under the control, drawn at
    // (0, 0) of the control; where it has no pixels the picture starts
    // clear, so the parent's painting shows there.
    CMemDC(QWidget& target, const QRect& rcPaint, const QPixmap& beneath);
    // Starts from `background` filling the whole rectangle.
    CMemDC(QWidget& target, const QRect& rcPaint, const QColor& background);
    ~CMemDC();
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

private:
    void Begin(const QColor& start);

    QPixmap m_bmpOffscreen;
    QWidget& m_target;
    QRect m_rcPaint;
};
