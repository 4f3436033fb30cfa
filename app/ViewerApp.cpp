#include "app/ViewerApp.h"

#include "app/ViewerDlg.h"
#include "notifier/NotifierPageStart.h"
#include "res/AppIcon.h"

#include <QCommandLineParser>
#include <optional>

CViewerApp::CViewerApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setWindowIcon(LoadAppIcon());
}

bool CViewerApp::InitInstance()
{
    QCommandLineParser parser;
    parser.setApplicationDescription("A skinnable image viewer.");
    parser.addHelpOption();
    const QCommandLineOption skin("skin", "Start on the skin package PATH instead of the default one.", "PATH");
    parser.addOption(skin);
    parser.process(*this);

    CViewerDlg dialog;
    if (parser.isSet(skin))
        dialog.SetStartPackage(parser.value(skin).toStdString());
    // SKINVIEW_NO_NOTIFIER_PAGE leaves the web engine out, for the start-up
    // benchmark to compare with.
    std::optional<CNotifierPageStart> page;
    if (!qEnvironmentVariableIsSet("SKINVIEW_NO_NOTIFIER_PAGE"))
        page.emplace(dialog, dialog.Notifier());
    dialog.DoModal();
    return false;
}
