#include "app/ViewerApp.h"

#include "app/CommandLine.h"
#include "app/ViewerDlg.h"
#include "res/AppIcon.h"

CViewerApp::CViewerApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setWindowIcon(LoadAppIcon());
    setApplicationVersion(SKINVIEW_VERSION);
}

bool CViewerApp::InitInstance()
{
    const CommandLine commandLine = ParseCommandLine(arguments());
    CViewerDlg dialog;
    dialog.SetStartImage(commandLine.imageFile);
    dialog.DoModal();
    return false;
}
