// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBasicTimer>
#include <QPointer>
#include <QWebEngineView>
#include <chrono>
#include <string>
#include <string_view>

// The panel's timers, by the ids they are known by.
inline constexpr int kTitleCheckTimer = 1001;
inline constexpr int kPageTimeoutTimer = 2001;

// How long after a page completed the panel's timers run out.
struct PanelTimes {
    std::chrono::milliseconds titleCheck { 1000 };
    std::chrono::milliseconds pageTimeout { 30000 };
};

// A web view used as an ordinary child control. It reports to its target,
// the parent it was created on, by posted panel messages: a completed page
// whose title is not the expected one, a while after any page completed,
// and each mouse click into it, before the page sees the click. Links of
// the form "app:command" never leave it: they go to OnAppCommand.
class CHtmlCtrl : public QWebEngineView {
    Q_OBJECT
public:
    // The title that the panel's own pages carry.
    static constexpr std::string_view kExpectedTitle = "TARVEL";

    explicit CHtmlCtrl(PanelTimes times = {});
    ~CHtmlCtrl() override;

    // Makes "app:" a scheme that the web engine knows, so that links of it
    // are navigations the panel is asked about, not addresses for other
    // programs. Before the QApplication is made, once.
    static void RegisterAppScheme();

    // Makes the panel a visible child of `parent` at `rect`, in the
    // parent's coordinates; the parent receives the panel's messages.
    // False when it already has a parent.
    bool Create(const QRect& rect, QWidget* parent);
    void Navigate(const QUrl& address);

    // The page followed an "app:" link; `command` is what follows the
    // prefix. Nothing here: the panel's owner gives links their meaning.
    virtual void OnAppCommand(const std::string& command);

protected:
    void timerEvent(QTimerEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class CHtmlPage;
    // True when the page may go to `address`.
    bool BeforeNavigate(const QUrl& address);
    void OnDocumentComplete();
    QBasicTimer& Timer(int id) { return id == kTitleCheckTimer ? m_titleTimer : m_timeoutTimer; }
    void StartTimer(int id);
    void OnTimer(int id);

    QPointer<QObject> m_hwndTarget;
    PanelTimes m_times;
    QBasicTimer m_titleTimer;
    QBasicTimer m_timeoutTimer;
};
