#include "app/ViewerApp.h"

#include "app/CommandLine.h"
#include "app/DisplayProfile.h"
#include "app/ViewerDlg.h"
#include "notifier/NotifierPageLifetime.h"
#include "res/AppIcon.h"
#include "viewer/engines/ColourManagement.h"

#include <optional>

CViewerApp::CViewerApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setWindowIcon(LoadAppIcon());
    setApplicationVersion(SKINVIEW_VERSION);
}

bool CViewerApp::InitInstance()
{
    const CommandLine commandLine = ParseCommandLine(arguments());
    // Pages show in the display's own colours where the screen says what
    // they are.
    ColourManagement::SetDisplayProfile(ReadDisplayProfile());
    CViewerDlg dialog;
    if (!commandLine.skinPackage.empty())
        dialog.SetStartPackage(commandLine.skinPackage);
    dialog.SetStartImage(commandLine.imageFile);
    // SKINVIEW_NO_NOTIFIER_PAGE leaves the web engine out, for the start-up
    // benchmark to compare with.
    std::optional<CNotifierPageLifetime> page;
    if (!qEnvironmentVariableIsSet("SKINVIEW_NO_NOTIFIER_PAGE"))
        page.emplace(dialog, dialog.Notifier());
    dialog.DoModal();
    return false;
}
