// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <initializer_list>

// Real input through the X server's XTEST extension, so that the window
// system (and its window manager, if any) sees what a user's mouse and
// keyboard would do. Each call waits for Qt to take in the resulting events.
class XTestInput {
public:
    XTestInput();
    ~XTestInput();
    XTestInput(const XTestInput&) = delete;
    XTestInput& operator=(const XTestInput&) = delete;

    bool IsAvailable() const { return m_display != nullptr; }

    void MoveTo(QPoint globalPos);
    // Button 1 is the left button, 3 the right.
    void Press(unsigned button = 1);
    void Release(unsigned button = 1);
    // Press and release at once, with no time between them, as a tap on a
    // touchpad (or xdotool's click) gives them.
    void Click(unsigned button = 1);
    // Press at `from`, move in steps to `to`, release there.
    void Drag(QPoint from, QPoint to);
    // Presses and releases the key of an X keysym (XK_Escape, XK_Return...).
    void Key(unsigned long keysym);
    // The same with the modifier keys (XK_Control_L...) held down.
    void Key(unsigned long keysym, std::initializer_list<unsigned long> modifiers);
    // Turns the wheel by `notches`, away from the user when positive, with
    // the modifier keys held down.
    void Wheel(int notches, std::initializer_list<unsigned long> modifiers = {});
    // Asks `window` to close as a window manager does (WM_DELETE_WINDOW).
    void RequestClose(unsigned long window);

private:
    void Settle();

    struct _XDisplay* m_display = nullptr;
};

// Waits until the X server has processed all that this process sent it and
// Qt has taken in the replies.
void SettleX11();
