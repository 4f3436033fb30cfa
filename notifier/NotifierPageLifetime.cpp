#include "notifier/NotifierPageLifetime.h"

#include "notifier/HtmlCtrl.h"
#include "notifier/NotifierPage.h"
#include "notifier/NotifierPanel.h"
#include "notifier/TaskNotifierDlg.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

CNotifierPageLifetime::CNotifierPageLifetime(QWidget& window, CTaskNotifierDlg& popup)
    : m_window(window)
    , m_popup(popup)
{
    m_window.installEventFilter(this);
    m_popup.installEventFilter(this);
}

CNotifierPageLifetime::~CNotifierPageLifetime()
{
    m_window.removeEventFilter(this);
    m_popup.removeEventFilter(this);
}

bool CNotifierPageLifetime::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Paint && !m_bWindowDrawn) {
        m_bWindowDrawn = true;
        // The frame is drawn and handed to the window system before the
        // event loop comes to the timer.
        QTimer::singleShot(0, this, &CNotifierPageLifetime::AddPanel);
    } else if (watched == &m_popup && event->type() == QEvent::Show) {
        QTimer::singleShot(0, this, &CNotifierPageLifetime::AddPanel);
    } else if (watched == &m_popup && event->type() == QEvent::Hide) {
        DropPanel();
    }
    return QObject::eventFilter(watched, event);
}

void CNotifierPageLifetime::AddPanel()
{
    // Without a skin load there is no popup to show the page on.
    if (!m_bWindowDrawn || m_panel || !m_popup.IsCreated() || !m_popup.isVisible())
        return;
    m_panel = &AddNotifierPanel(m_popup, NotifierPageAddress());
}

void CNotifierPageLifetime::DropPanel()
{
    // Later, not within the popup's own hide: the view may be in the middle
    // of handling an event of its own (the click that sent the popup away).
    if (m_panel)
        m_panel->deleteLater();
    m_panel.clear();
}
