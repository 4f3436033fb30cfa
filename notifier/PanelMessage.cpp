// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifier/PanelMessage.h"

#include <QCoreApplication>

CPanelMessage::CPanelMessage(int message)
    : QEvent(EventType())
    , m_nMessage(message)
{
}

QEvent::Type CPanelMessage::EventType()
{
    // Registered on the first call only; every later call, and so every CPanelMessage, gets that
    // same type.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

int CPanelMessage::MessageOf(const QEvent& event)
{
    // A foreign event gives 0, so the result works as a test.
    if (event.type() != EventType())
        return 0;
    return static_cast<const CPanelMessage&>(event).Message();
}

void PostPanelMessage(QObject* target, int message)
{
    if (target)
        QCoreApplication::postEvent(target, new CPanelMessage(message));
}
