#include "notifier/NotifierPageStart.h"

#include "notifier/NotifierPage.h"
#include "notifier/NotifierPanel.h"
#include "notifier/TaskNotifierDlg.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

CNotifierPageStart::CNotifierPageStart(QWidget& window, CTaskNotifierDlg& popup)
    : m_window(window)
    , m_popup(popup)
{
    m_window.installEventFilter(this);
}

bool CNotifierPageStart::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Paint) {
        m_window.removeEventFilter(this);
        // The frame is drawn and handed to the window system before the
        // event loop comes to the timer.
        QTimer::singleShot(0, this, &CNotifierPageStart::AddPanel);
    }
    return QObject::eventFilter(watched, event);
}

void CNotifierPageStart::AddPanel()
{
    // Without a skin load there is no popup to show the page on.
    if (m_popup.IsCreated())
        AddNotifierPanel(m_popup, NotifierPageAddress());
}
