// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ViewerDlg.h"

#include "app/SaveFormats.h"
#include "app/ViewerCommand.h"
#include "app/WindowTitle.h"
#include "base/QtFilePath.h"
#include "controls/SkinComboEdit.h"
#include "controls/SkinComboFrame.h"
#include "controls/SkinEdit.h"
#include "res/AppIcon.h"
#include "res/Resource.h"
#include "skin/description/ChangeSkinCommands.h"
#include "skin/description/SkinFiles.h"
#include "skin/description/SkinPath.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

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
    m_viewer->OnZoomChanged([this] { UpdateTitle(); });
    connect(&m_folderWatch, &CFolderWatch::listed, this,
        [this](const std::filesystem::path& folder, const std::vector<std::filesystem::path>& files) {
            m_browse.SetFolderFiles(folder, files);
        });
    setWindowTitle(QCoreApplication::applicationName());
    AddShortcuts();
}

bool CViewerDlg::OnInitDialog()
{
    const std::string startFolder = CurrentFolder();
    const std::string executableFolder = QCoreApplication::applicationDirPath().toStdString();
    const XdgDataEnvironment environment = XdgDataEnvironment::FromProcess();
    const auto folders = SkinSearchFolders(startFolder, executableFolder, environment);
    std::string package
        = m_strStartPackage.empty() ? FindSkinFile(folders, std::string(kDefaultSkinPackage)) : m_strStartPackage;
    if (package.empty())
        package = startFolder + "/" + std::string(kDefaultSkinPackage); // and the user is told that it cannot be opened
    // The skins to switch to are looked for beside the default one first.
    SkinPackageFolders packageFolders { folders, InstalledSkinFolders(environment) };
    packageFolders.packages.insert(
        packageFolders.packages.begin(), std::filesystem::path(package).parent_path().string());
    SetPackageFolders(std::move(packageFolders));

    bool loaded = LoadPackage(package);
    // A package that cannot be shown gives way to the default skin that
    // came with skinview; only without that the window has no skin.
    const std::string bundled = FindSkinFile(BundledSkinFolders(executableFolder), std::string(kDefaultSkinPackage));
    if (!loaded && !bundled.empty() && FileIdentity(bundled) != FileIdentity(package) && LoadPackage(bundled)) {
        loaded = true;
        package = bundled;
    }
    if (!loaded)
        LoadNoSkin();

    CSkinDialog::OnInitDialog();
    // No item is marked while no skin is shown.
    m_nCurrentSkin = loaded ? ChangeSkinItemOfPackage(std::filesystem::path(package).filename().string()) : -1;
    if (loaded && m_nCurrentSkin < 0)
        MarkShownPackage(package);
    setWindowIcon(m_hIcon);

    PlaceViewer();
    m_nCurrentPage = 1;
    WriteInitialValues();
    PrepareForKeyboardAndReaders();

    // The image keeps the keyboard until an edit box is clicked or Tab
    // moves on: the keys that page and zoom reach the dialog through it
    // (see ViewerInput.cpp).
    m_viewer->Widget()->setFocus();
    setAcceptDrops(true);

    if (!m_startFiles.empty())
        OpenNamedFiles(std::exchange(m_startFiles, {}));
    else if (!m_strStartImage.empty())
        OpenImageFile(std::exchange(m_strStartImage, {}));
    if (m_whenStarted)
        m_viewer->WhenFrameShown(std::exchange(m_whenStarted, {}));
    return true;
}

void CViewerDlg::OnViewerRectKnown()
{
    // The start picture begins to render in the viewer's size while the
    // rest of the skin is built and the window shown; opened as the command
    // line asks at the end of the initialisation, it is found under way.
    if (m_strStartImage.empty() || m_rcViewer.isNull())
        return;
    PlaceViewer();
    m_viewer->SetFileName(PointViewerAt(m_strStartImage));
}

void CViewerDlg::OnSkinSwitched()
{
    PlaceViewer();
    WriteInitialValues();
    PrepareForKeyboardAndReaders();
}

void CViewerDlg::OnFullScreenChanged()
{
    m_viewer->SetFullScreenLook(IsFullScreen());
    // The image fitted to the screen, and to the skin's view again after.
    m_viewer->SetViewMode(ViewModes::kFit);
    PlaceViewer();
    UpdateTitle();
}

void CViewerDlg::resizeEvent(QResizeEvent* event)
{
    CSkinDialog::resizeEvent(event);
    // The full screen comes with the window manager's resize.
    if (IsFullScreen())
        PlaceViewer();
}

bool CViewerDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A double-click on the image shows it alone on the screen, or brings
    // the skinned window back.
    // (Events come while the viewer is being made, before it is held.)
    if (m_viewer && watched == m_viewer->Widget() && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Run(ViewerCommand::ToggleFullScreen);
        return true;
    }
    return CSkinDialog::eventFilter(watched, event);
}

void CViewerDlg::PlaceViewer()
{
    // A skin without a viewer rectangle, and the full screen, give the
    // viewer the whole window.
    QWidget* viewer = m_viewer->Widget();
    viewer->setGeometry(m_rcViewer.isNull() || IsFullScreen() ? rect() : m_rcViewer);
    viewer->raise();
    viewer->show();
}

void CViewerDlg::WriteInitialValues()
{
    // The two numbers a save passes on, until the user types others.
    SetEditText(1, "160");
    SetEditText(2, "120");
    // The formats a save can write, the first of them chosen.
    if (CSkinEdit* chosen = FormatBox())
        chosen->setText(QString::fromStdString(std::string(kSaveFormats[0])));
    if (CSkinComboFrame* formats = m_arrComboBoxes.GetAt(0)) {
        for (std::string_view format : kSaveFormats)
            formats->AddString(std::string(format));
    }
}

void CViewerDlg::OnSkinButton(std::string name)
{
    if (const std::optional<ViewerCommand> command = FindButtonCommand(name))
        Run(*command);
}

void CViewerDlg::OnSkinOption(std::string)
{
}

void CViewerDlg::OnSkinSlider(std::string name, int)
{
    if (name == "SLIDER_PROGRESS")
        UpdateTimeDisplay();
}

CSkinEdit* CViewerDlg::EditBox(int n) const
{
    return m_arrEditBoxes.GetAt(n);
}

CSkinEdit* CViewerDlg::FormatBox() const
{
    CSkinComboFrame* formats = m_arrComboBoxes.GetAt(0);
    return formats ? formats->Edit() : nullptr;
}

void CViewerDlg::SetEditText(int n, const QString& text)
{
    if (CSkinEdit* edit = EditBox(n))
        edit->setText(text);
}

void CViewerDlg::Tell(std::string_view text)
{
    m_pDialogs->MessageBox(text, CUserDialogs::Buttons::Ok, CUserDialogs::Icon::Warning);
}

void CViewerDlg::UpdateTitle()
{
    const std::string program = QCoreApplication::applicationName().toStdString();
    const std::string name = QtFilePath::ToQt(std::filesystem::path(m_strImagePath).filename()).toStdString();
    setWindowTitle(
        QString::fromStdString(WindowTitle(program, name, m_nCurrentPage, m_nShownPageCount, m_viewer->ZoomPercent())));
    // What a screen reader says of the view: the file and its page.
    m_viewer->Widget()->setAccessibleDescription(
        QString::fromStdString(ShownPageName(name, m_nCurrentPage, m_nShownPageCount)));
}
