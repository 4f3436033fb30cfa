// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

class QWidget;

// Moves a window while the mouse is dragged from a press on its background.
// The move begins only once the pointer has gone past the platform's drag
// distance with the button still down: a tap (a press and a release at
// once, as a touchpad gives it) is no drag, and a window manager asked to
// move the window on a press whose release it never sees would go on moving
// it after the button is up. Where the window system offers it, the move is
// its own (the window manager moves the window as it would by its title
// bar), from the point the pointer has reached; otherwise, as on an X
// server without window manager, the window follows the pointer itself,
// the point pressed staying under it.
class CWindowDrag {
public:
    enum class Mode { None, Pending, System, Own };

    void Press(QPoint globalPos);
    // Begins the move once the pointer has gone far enough, and moves the
    // window when the move is ours; false when the window was not moved
    // here.
    bool Move(QWidget& window, QPoint globalPos);
    void Release() { m_mode = Mode::None; }

    Mode CurrentMode() const { return m_mode; }

private:
    Mode m_mode = Mode::None;
    QPoint m_pressPos;
    QPoint m_offset;
};
