// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifier/NotifierPageHost.h"

#include "notifier/NotifierPanel.h"
#include "notifier/PageHelperLine.h"
#include "notifier/PanelMessage.h"

CNotifierPageHost::CNotifierPageHost(QSize size, const QUrl& address, std::function<void(const std::string&)> report)
    : m_report(std::move(report))
{
    // Never a window of its own on the screen: it shows only inside the
    // popup, which never takes the keyboard either.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    resize(size);
    m_panel = &AddNotifierPanel(*this, rect(), address);
}

bool CNotifierPageHost::event(QEvent* event)
{
    if (const int message = CPanelMessage::MessageOf(*event)) {
        m_report(MessageLine(message));
        return true;
    }
    return QWidget::event(event);
}
