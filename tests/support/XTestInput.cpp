// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/XTestInput.h"

#include "tests/support/CloseRequest.h"

#include <QTest>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <cstdlib>

XTestInput::XTestInput()
    : m_display(XOpenDisplay(nullptr))
{
    int event, error, major, minor;
    if (m_display && !XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
}

XTestInput::~XTestInput()
{
    if (m_display)
        XCloseDisplay(m_display);
}

// XSync makes the server take in every request sent so far before SettleX11 runs the event loop,
// so Qt sees the events those requests caused before the caller goes on.
void XTestInput::Settle()
{
    XSync(m_display, False);
    SettleX11();
}

void XTestInput::MoveTo(QPoint globalPos)
{
    // A screen number of -1 moves the pointer on the screen it is on now; the point is in the root
    // window's coordinates.
    XTestFakeMotionEvent(m_display, -1, globalPos.x(), globalPos.y(), CurrentTime);
    Settle();
}

void XTestInput::Press(unsigned button)
{
    XTestFakeButtonEvent(m_display, button, True, CurrentTime);
    Settle();
}

void XTestInput::Release(unsigned button)
{
    XTestFakeButtonEvent(m_display, button, False, CurrentTime);
    Settle();
}

void XTestInput::Click(unsigned button)
{
    // Both events go out before one Settle, so the event loop does not run between them and
    // nothing can happen between press and release.
    XTestFakeButtonEvent(m_display, button, True, CurrentTime);
    XTestFakeButtonEvent(m_display, button, False, CurrentTime);
    Settle();
}

// Each of the eight moves settles on its own; from (0,0) to (80,40), step 1 goes to (10,5) and
// step 8 to exactly (80,40), so the release happens at `to`.
void XTestInput::Drag(QPoint from, QPoint to)
{
    MoveTo(from);
    Press();
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i)
        MoveTo(from + (to - from) * i / kSteps);
    Release();
}

void XTestInput::Key(unsigned long keysym)
{
    const KeyCode code = XKeysymToKeycode(m_display, keysym);
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    Settle();
}

void XTestInput::Key(unsigned long keysym, std::initializer_list<unsigned long> modifiers)
{
    // Modifiers go down in list order and come up in the same order; Key settles between, so Qt
    // takes in the key while they are held.
    for (const unsigned long modifier : modifiers)
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, modifier), True, CurrentTime);
    Key(keysym);
    for (const unsigned long modifier : modifiers)
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, modifier), False, CurrentTime);
    Settle();
}

void XTestInput::Wheel(int notches, std::initializer_list<unsigned long> modifiers)
{
    // The modifiers are held across all the notches; each notch is a Click of its own with a
    // settle after it.
    for (const unsigned long modifier : modifiers)
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, modifier), True, CurrentTime);
    // X reports the wheel as buttons 4 (up) and 5 (down).
    for (int i = 0; i < std::abs(notches); ++i)
        Click(notches > 0 ? 4 : 5);
    for (const unsigned long modifier : modifiers)
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, modifier), False, CurrentTime);
    Settle();
}

void XTestInput::RequestClose(unsigned long window)
{
    SendCloseRequest(m_display, window);
    Settle();
}

// Three waits of 15 ms, about 45 ms in all, each running the event loop, so events that come in
// several rounds can arrive.
void SettleX11()
{
    // Events travel from the server to Qt asynchronously; a short wait with
    // the event loop running lets them all arrive.
    for (int i = 0; i < 3; ++i)
        QTest::qWait(15);
}
