#pragma once

#include <QObject>
#include <QPointer>

class CHtmlCtrl;
class CTaskNotifierDlg;
class QWidget;

// Gives the notifier popup its page only while the popup shows: the page
// is put on it as it slides in, once the main window has shown its first
// frame (the web engine takes a good while to start, and the window must
// not wait for it), and it goes, with the web engine's page, view and
// renderer process, as soon as the popup is hidden. The page greets the
// user for a second; kept, it would hold more memory than the rest of the
// program together.
class CNotifierPageLifetime : public QObject {
public:
    CNotifierPageLifetime(QWidget& window, CTaskNotifierDlg& popup);
    ~CNotifierPageLifetime() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddPanel();
    void DropPanel();

    QWidget& m_window;
    CTaskNotifierDlg& m_popup;
    bool m_bWindowDrawn = false;
    QPointer<CHtmlCtrl> m_panel;
};
