#include "app/ViewerDlg.h"

#include "app/SkinFiles.h"
#include "res/AppIcon.h"

#include <QCoreApplication>
#include <filesystem>
#include <system_error>

namespace {

// The default skin package, which the build puts beside the executable.
constexpr const char* kDefaultPackage = "Purple.skn";

std::string CurrentFolder()
{
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

} // namespace

CViewerDlg::CViewerDlg(QWidget* parent, ViewerFactory makeViewer)
    : CSkinDialog(parent)
    , m_hIcon(LoadAppIcon())
{
    std::unique_ptr<CImageViewer> viewer = makeViewer(this);
    // The viewer object is its widget: when Qt destroys the one, the other is gone.
    QWidget* widget = viewer->Widget();
    m_viewer.Reset(std::move(viewer), widget);
    setWindowTitle(QCoreApplication::applicationName());
}

bool CViewerDlg::OnInitDialog()
{
    const std::string startFolder = CurrentFolder();
    const auto folders = SkinSearchFolders(startFolder, QCoreApplication::applicationDirPath().toStdString());
    std::string package = FindSkinFile(folders, kDefaultPackage);
    if (package.empty())
        package = startFolder + "/" + kDefaultPackage; // and the user is told that it cannot be opened

    LoadPackage(package);

    CSkinDialog::OnInitDialog();
    setWindowIcon(m_hIcon);

    // A skin without a viewer rectangle gives the viewer the whole window.
    QWidget* viewer = m_viewer->Widget();
    viewer->setGeometry(m_rcViewer.isNull() ? rect() : m_rcViewer);
    viewer->raise();
    viewer->show();

    m_nCurrentPage = 1;
    return true;
}
