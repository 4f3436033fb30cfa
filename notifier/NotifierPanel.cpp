#include "notifier/NotifierPanel.h"

#include "notifier/HtmlCtrl.h"
#include "notifier/NotifierPage.h"
#include "notifier/TaskNotifierDlg.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>

CHtmlCtrl& AddNotifierPanel(CTaskNotifierDlg& popup, const QUrl& address)
{
    // Owned by the popup through its children from Create on.
    auto* panel = new CHtmlCtrl();
    InstallNotifierPageScheme(*panel->page()->profile());
    panel->Create(popup.PanelPlace().geometry(), &popup);
    panel->Navigate(address);
    return *panel;
}
