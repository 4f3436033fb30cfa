// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifier/NotifierPageLifetime.h"

#include "notifier/PageHelperLine.h"
#include "notifier/PanelMessage.h"
#include "notifier/TaskNotifierDlg.h"

#include <QEvent>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// A helper that does not end when asked is ended.
constexpr int kEndingMs = 3000;

} // namespace

CNotifierPageLifetime::CNotifierPageLifetime(QWidget& window, CTaskNotifierDlg& popup, QString helper)
    : m_window(window)
    , m_popup(popup)
    , m_strHelper(std::move(helper))
{
    m_window.installEventFilter(this);
    m_popup.installEventFilter(this);
}

CNotifierPageLifetime::~CNotifierPageLifetime()
{
    m_window.removeEventFilter(this);
    m_popup.removeEventFilter(this);
    // Leaving, skinview does not wait for the helpers to end in order.
    EndPage();
    for (QProcess* helper : findChildren<QProcess*>()) {
        helper->kill();
        helper->waitForFinished(kEndingMs);
    }
}

void CNotifierPageLifetime::Defer()
{
    m_bDeferred = true;
}

void CNotifierPageLifetime::Allow()
{
    m_bDeferred = false;
    QTimer::singleShot(0, this, &CNotifierPageLifetime::StartPage);
}

bool CNotifierPageLifetime::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Paint && !m_bWindowDrawn) {
        m_bWindowDrawn = true;
        // The frame is drawn and handed to the window system before the
        // event loop comes to the timer.
        QTimer::singleShot(0, this, &CNotifierPageLifetime::StartPage);
    } else if (watched == &m_popup && event->type() == QEvent::Show) {
        QTimer::singleShot(0, this, &CNotifierPageLifetime::StartPage);
    } else if (watched == &m_popup && event->type() == QEvent::Hide) {
        EndPage();
    }
    return QObject::eventFilter(watched, event);
}

void CNotifierPageLifetime::StartPage()
{
    // Without a skin load there is no popup to show the page on.
    if (!m_bWindowDrawn || m_bDeferred || m_helper || m_strHelper.isEmpty() || !m_popup.IsCreated()
        || !m_popup.isVisible())
        return;
    m_helper = std::make_unique<QProcess>();
    m_helper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_helper.get(), &QProcess::readyReadStandardOutput, this, &CNotifierPageLifetime::ReadHelper);
    const QSize place = m_popup.PanelPlace().size();
    m_helper->start(m_strHelper, { QString::number(place.width()), QString::number(place.height()) });
}

void CNotifierPageLifetime::EndPage()
{
    if (!m_helper)
        return;
    // Asked to end by the end of its input, the helper closes the web
    // engine in order; its window, embedded, goes with it, and the place
    // that held it after.
    QProcess* ending = m_helper.release();
    ending->setParent(this);
    QPointer<QWidget> container = m_container;
    m_container.clear();
    connect(ending, &QProcess::finished, ending, [ending, container] {
        delete container.data();
        ending->deleteLater();
    });
    QTimer::singleShot(kEndingMs, ending, &QProcess::kill);
    ending->closeWriteChannel();
    if (ending->state() == QProcess::NotRunning) {
        delete container.data();
        ending->deleteLater();
    }
}

void CNotifierPageLifetime::ReadHelper()
{
    while (m_helper && m_helper->canReadLine()) {
        const QByteArray line = m_helper->readLine();
        const std::optional<PageHelperLine> said
            = ParsePageHelperLine({ line.constData(), static_cast<size_t>(line.size()) });
        if (!said)
            continue;
        if (said->kind == PageHelperLine::Kind::Window)
            Embed(said->value);
        else
            PostPanelMessage(&m_popup, static_cast<int>(said->value));
    }
}

void CNotifierPageLifetime::Embed(unsigned long long window)
{
    if (m_container)
        return;
    QWindow* page = QWindow::fromWinId(static_cast<WId>(window));
    if (!page)
        return;
    m_container = QWidget::createWindowContainer(page, &m_popup);
    m_container->setFocusPolicy(Qt::NoFocus);
    m_container->setGeometry(m_popup.PanelPlace().geometry());
    m_container->show();
}
