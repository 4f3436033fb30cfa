// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ViewerApp.h"

#include "app/BrowseList.h"
#include "app/CommandLine.h"
#include "app/DisplayProfile.h"
#include "app/ViewerDlg.h"
#include "notifier/NotifierPageLifetime.h"
#include "res/AppIcon.h"
#include "viewer/engines/ColourManagement.h"
#include "viewer/engines/ImageFormat.h"

#include "base/InstallLayout.h"

#include <QFileInfo>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// The notifier page's helper: beside the program in the build tree, among
// the installed helpers otherwise; empty when neither has it.
QString NotifierPageHelper()
{
    const std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdString();
    for (const std::filesystem::path& candidate : { folder, InstalledHelperFolder(folder) }) {
        const QString helper = QString::fromStdString((candidate / "skinview-notifier-page").string());
        if (QFileInfo(helper).isExecutable())
            return helper;
    }
    return {};
}

// The image to start on for `file`: the file itself, or for a folder its
// first image in natural order (the folder itself when it holds none, which
// the viewer says).
std::string StartImage(const std::string& file)
{
    std::error_code error;
    if (!std::filesystem::is_directory(file, error))
        return file;
    CBrowseList folder;
    folder.SetFolderFiles(file, CBrowseList::ListFolder(file));
    const std::optional<std::filesystem::path> first = folder.First(ImageFormats::IsImageFile);
    return first ? first->string() : file;
}

} // namespace

CViewerApp::CViewerApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setWindowIcon(LoadAppIcon());
    setApplicationVersion(SKINVIEW_VERSION);
    // The window's class on X11 and its app id on Wayland tie it to the
    // desktop entry (StartupWMClass), whatever the program was started as.
    setApplicationName(QStringLiteral("skinview"));
    setDesktopFileName(QStringLiteral("org.skinview.skinview"));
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
    if (commandLine.imageFiles.size() > 1)
        dialog.SetStartFiles(commandLine.imageFiles);
    else if (!commandLine.imageFiles.empty())
        dialog.SetStartImage(StartImage(commandLine.imageFiles.front()));
    // SKINVIEW_NO_NOTIFIER_PAGE leaves the web engine out, for the start-up
    // benchmark to compare with.
    std::optional<CNotifierPageLifetime> page;
    if (!qEnvironmentVariableIsSet("SKINVIEW_NO_NOTIFIER_PAGE")) {
        page.emplace(dialog, dialog.Notifier(), NotifierPageHelper());
        // The picture asked for comes first; the web engine's start would
        // take half the processor from it.
        page->Defer();
        dialog.WhenStarted([&page] { page->Allow(); });
    }
    dialog.DoModal();
    return false;
}
