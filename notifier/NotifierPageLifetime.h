// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class CTaskNotifierDlg;
class QProcess;
class QWidget;

// Gives the notifier popup its page only while the popup shows. The page
// is shown by a helper process (skinview-notifier-page) whose window is
// embedded in the popup's panel place: skinview never loads the web engine
// itself, and the helper, with all the web engine's processes and memory,
// ends as soon as the popup is hidden. The page greets the user for a
// second; kept, it would hold more memory than the rest of the program.
// It starts as the popup slides in, once the main window has shown its
// first frame and nothing holds it back (see Defer).
class CNotifierPageLifetime : public QObject {
public:
    // `helper` is the helper program's path; without one there is no page.
    CNotifierPageLifetime(QWidget& window, CTaskNotifierDlg& popup, QString helper);
    ~CNotifierPageLifetime() override;

    // Holds the page back until Allow: the web engine's start takes the
    // processor for a good while, which the picture the user asked for at
    // start should have first.
    void Defer();
    void Allow();

    // The helper that shows the page now; null while none does.
    const QProcess* Helper() const { return m_helper.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StartPage();
    void EndPage();
    void ReadHelper();
    void Embed(unsigned long long window);

    QWidget& m_window;
    CTaskNotifierDlg& m_popup;
    const QString m_strHelper;
    bool m_bWindowDrawn = false;
    bool m_bDeferred = false;
    std::unique_ptr<QProcess> m_helper;
    QPointer<QWidget> m_container;
};
