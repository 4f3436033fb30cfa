#include "app/ViewerApp.h"

#include "app/ViewerDlg.h"
#include "notifier/NotifierPageStart.h"
#include "res/AppIcon.h"

#include <optional>

CViewerApp::CViewerApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setWindowIcon(LoadAppIcon());
}

bool CViewerApp::InitInstance()
{
    CViewerDlg dialog;
    // SKINVIEW_NO_NOTIFIER_PAGE leaves the web engine out, for the start-up
    // benchmark to compare with.
    std::optional<CNotifierPageStart> page;
    if (!qEnvironmentVariableIsSet("SKINVIEW_NO_NOTIFIER_PAGE"))
        page.emplace(dialog, dialog.Notifier());
    dialog.DoModal();
    return false;
}
