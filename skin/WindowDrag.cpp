// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/WindowDrag.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

void CWindowDrag::Press(QPoint globalPos)
{
    m_mode = Mode::Pending;
    m_pressPos = globalPos;
}

bool CWindowDrag::Move(QWidget& window, QPoint globalPos)
{
    if (m_mode == Mode::Pending) {
        if ((globalPos - m_pressPos).manhattanLength() < QApplication::startDragDistance())
            return false;
        // The window manager moves the window from where the pointer is
        // now, so the pointer keeps the few pixels it went before the move
        // began.
        QWindow* handle = window.windowHandle();
        if (handle && handle->startSystemMove()) {
            m_mode = Mode::System;
            return false;
        }
        m_mode = Mode::Own;
        m_offset = m_pressPos - window.frameGeometry().topLeft();
    }
    if (m_mode != Mode::Own)
        return false;
    window.move(globalPos - m_offset);
    return true;
}
