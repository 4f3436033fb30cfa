// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifier/HtmlCtrl.h"

#include "notifier/AppLink.h"
#include "notifier/PanelMessage.h"

#include <QChildEvent>
#include <QTimerEvent>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace {

constexpr char kAppScheme[] = "app";

// "app:" addresses are commands, never loaded: a page that names one for
// a picture or a frame gets nothing. The engine asks before navigating to
// an address only of a scheme that has a handler.
class CAppScheme : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override { job->fail(QWebEngineUrlRequestJob::RequestDenied); }
};

} // namespace

// The page of the panel, which asks the panel before every navigation.
class CHtmlPage : public QWebEnginePage {
public:
    explicit CHtmlPage(CHtmlCtrl& panel)
        : QWebEnginePage(&panel)
        , m_panel(panel)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override { return m_panel.BeforeNavigate(url); }

private:
    CHtmlCtrl& m_panel;
};

CHtmlCtrl::CHtmlCtrl(PanelTimes times)
    : m_times(times)
{
    setObjectName("HtmlPanel");
    setPage(new CHtmlPage(*this));
    QWebEngineProfile* profile = page()->profile();
    if (!profile->urlSchemeHandler(kAppScheme))
        profile->installUrlSchemeHandler(kAppScheme, new CAppScheme(profile));
    // A link of a scheme that the engine does not know would otherwise be
    // handed to whatever program the desktop has for it.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    connect(page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& loading) {
        // A stopped load, such as a navigation canceled before it began,
        // completed no document.
        if (loading.status() == QWebEngineLoadingInfo::LoadSucceededStatus
            || loading.status() == QWebEngineLoadingInfo::LoadFailedStatus)
            OnDocumentComplete();
    });
}

CHtmlCtrl::~CHtmlCtrl() = default;

bool CHtmlCtrl::Create(const QRect& rect, QWidget* parent)
{
    if (parentWidget() || !parent)
        return false;
    m_hwndTarget = parent;
    setParent(parent);
    setGeometry(rect);
    show();
    return true;
}

void CHtmlCtrl::RegisterAppScheme()
{
    QWebEngineUrlScheme app(kAppScheme);
    app.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    QWebEngineUrlScheme::registerScheme(app);
}

void CHtmlCtrl::Navigate(const QUrl& address)
{
    load(address);
}

void CHtmlCtrl::OnAppCommand(const std::string&)
{
}

bool CHtmlCtrl::BeforeNavigate(const QUrl& address)
{
    const std::optional<std::string> command = AppCommandOf(address.toString().toStdString());
    if (!command)
        return true;
    OnAppCommand(*command);
    return false;
}

void CHtmlCtrl::OnDocumentComplete()
{
    // A page that did not load shows the engine's error page, whose title
    // is not ours either.
    if (title().toStdString() != kExpectedTitle)
        StartTimer(kTitleCheckTimer);
    StartTimer(kPageTimeoutTimer);
}

void CHtmlCtrl::StartTimer(int id)
{
    const std::chrono::milliseconds period = id == kTitleCheckTimer ? m_times.titleCheck : m_times.pageTimeout;
    Timer(id).start(static_cast<int>(period.count()), Qt::PreciseTimer, this);
}

void CHtmlCtrl::OnTimer(int id)
{
    Timer(id).stop();
    PostPanelMessage(m_hwndTarget, id == kTitleCheckTimer ? WM_PANEL_TITLE_MISMATCH : WM_PANEL_TIMEOUT);
}

void CHtmlCtrl::timerEvent(QTimerEvent* event)
{
    for (const int id : { kTitleCheckTimer, kPageTimeoutTimer }) {
        if (event->timerId() == Timer(id).timerId()) {
            OnTimer(id);
            return;
        }
    }
    QWebEngineView::timerEvent(event);
}

bool CHtmlCtrl::event(QEvent* event)
{
    // The page is drawn, and takes the mouse, in a child widget that the
    // view makes for it, possibly anew: each child is watched for clicks.
    if (event->type() == QEvent::ChildAdded)
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
    return QWebEngineView::event(event);
}

bool CHtmlCtrl::eventFilter(QObject* watched, QEvent* event)
{
    // Posted, so the target hears of the click after the panel passed it
    // on to the page, but before anything that the page does with it
    // comes back.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        PostPanelMessage(m_hwndTarget, WM_PANEL_ACTIVATED);
    return QWebEngineView::eventFilter(watched, event);
}
