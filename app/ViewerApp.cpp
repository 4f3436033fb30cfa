#include "app/ViewerApp.h"

#include "app/ViewerDlg.h"
#include "res/AppIcon.h"

#include <QCommandLineParser>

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
    dialog.DoModal();
    return false;
}
