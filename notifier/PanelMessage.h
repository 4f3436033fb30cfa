// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>

// The HTML panel tells its target what happened to it by these messages,
// posted as CPanelMessage events: the target handles them from its event
// queue, after the panel's own handling has ended.
inline constexpr int WM_PANEL_TITLE_MISMATCH = 1129; // a page without the expected title
inline constexpr int WM_PANEL_TIMEOUT = 1130; // a while after a page completed
inline constexpr int WM_PANEL_ACTIVATED = 1131; // a mouse click into the panel

class CPanelMessage : public QEvent {
public:
    explicit CPanelMessage(int message);

    // The event type that every panel message has.
    static QEvent::Type EventType();
    // `event`'s message when it is a panel message, else 0.
    static int MessageOf(const QEvent& event);

    int Message() const { return m_nMessage; }

private:
    int m_nMessage;
};

// Posts `message` to `target`; nothing when there is no target.
void PostPanelMessage(QObject* target, int message);
