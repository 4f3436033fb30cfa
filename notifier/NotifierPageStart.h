#pragma once

#include <QObject>

class CTaskNotifierDlg;
class QWidget;

// Puts the notifier popup's page on the popup once the main window has
// shown its first frame: the web engine takes a good while to start, and
// the window must not wait for it.
class CNotifierPageStart : public QObject {
public:
    CNotifierPageStart(QWidget& window, CTaskNotifierDlg& popup);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddPanel();

    QWidget& m_window;
    CTaskNotifierDlg& m_popup;
};
