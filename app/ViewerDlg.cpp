#include "app/ViewerDlg.h"

#include "app/PageStep.h"
#include "app/SaveFormats.h"
#include "app/SkinFiles.h"
#include "controls/SkinComboEdit.h"
#include "controls/SkinComboFrame.h"
#include "controls/SkinEdit.h"
#include "res/AppIcon.h"
#include "res/Resource.h"

#include <QCoreApplication>
#include <filesystem>
#include <system_error>
#include <utility>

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
    // The skins to switch to are looked for beside the default one first.
    m_arrPackageFolders = folders;
    m_arrPackageFolders.insert(m_arrPackageFolders.begin(), std::filesystem::path(package).parent_path().string());

    const bool loaded = LoadPackage(package);

    CSkinDialog::OnInitDialog();
    // The default package is the purple skin; no item is marked while no
    // skin is shown.
    m_nCurrentSkin = loaded ? ID_SKIN_PURPLE - ID_SKIN_ORANGE : -1;
    setWindowIcon(m_hIcon);

    PlaceViewer();
    m_nCurrentPage = 1;
    WriteInitialValues();
    return true;
}

std::string CViewerDlg::FindSkinPackage(const std::string& name)
{
    return FindSkinFile(m_arrPackageFolders, name);
}

void CViewerDlg::OnSkinSwitched()
{
    PlaceViewer();
    WriteInitialValues();
}

void CViewerDlg::PlaceViewer()
{
    // A skin without a viewer rectangle gives the viewer the whole window.
    QWidget* viewer = m_viewer->Widget();
    viewer->setGeometry(m_rcViewer.isNull() ? rect() : m_rcViewer);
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
    using Command = void (*)(CViewerDlg&);
    // Every command by its button's name. "BUTTON_DEL", "BUTTON_PAUSE" and
    // "BUTTON_STOP" are buttons that skins show but that command nothing.
    static constexpr std::pair<std::string_view, Command> kCommands[] = {
        { "BUTTON_EXIT", [](CViewerDlg& dlg) { dlg.done(QDialog::Accepted); } },
        { "BUTTON_CLOSE", [](CViewerDlg& dlg) { dlg.done(QDialog::Accepted); } },
        { "BUTTON_ADD", [](CViewerDlg& dlg) { dlg.OnAdd(); } },
        { "BUTTON_BROWSE", [](CViewerDlg& dlg) { dlg.OnBrowse(0); } },
        { "BUTTON_BROWSEVIDEO1",
            [](CViewerDlg& dlg) {
                dlg.Tell("browse");
                dlg.OnBrowse(1);
            } },
        { "BUTTON_DELALL", [](CViewerDlg& dlg) { dlg.OnDeleteAll(); } },
        { "BUTTON_CONVERT", [](CViewerDlg& dlg) { dlg.OnConvert(); } },
        { "BUTTON_UP", [](CViewerDlg& dlg) { dlg.Tell("Up Button Pressed"); } },
        { "BUTTON_DOWN", [](CViewerDlg& dlg) { dlg.Tell("Down Button Pressed"); } },
        { "BUTTON_EDIT", [](CViewerDlg& dlg) { dlg.Tell("Edit Button Pressed"); } },
        { "BUTTON_BROWSE1", [](CViewerDlg& dlg) { dlg.OnBrowse1(); } },
        { "BUTTON_BROWSE2", [](CViewerDlg& dlg) { dlg.GoToTypedPage(); } },
        { "BUTTON_ZOOM25", [](CViewerDlg& dlg) { dlg.m_viewer->SetViewMode(1); } },
        { "BUTTON_ZOOM33", [](CViewerDlg& dlg) { dlg.m_viewer->SetViewMode(2); } },
        { "BUTTON_ZOOM50", [](CViewerDlg& dlg) { dlg.m_viewer->SetViewMode(3); } },
        { "BUTTON_ZOOM75", [](CViewerDlg& dlg) { dlg.m_viewer->SetViewMode(4); } },
        { "BUTTON_ZOOM100", [](CViewerDlg& dlg) { dlg.m_viewer->SetViewMode(5); } },
        { "BUTTON_ZOOM150", [](CViewerDlg& dlg) { dlg.m_viewer->SetViewMode(6); } },
        { "BUTTON_ZOOM200", [](CViewerDlg& dlg) { dlg.m_viewer->SetViewMode(7); } },
        { "BUTTON_IN", [](CViewerDlg& dlg) { dlg.m_viewer->ZoomIn(); } },
        { "BUTTON_OUT", [](CViewerDlg& dlg) { dlg.m_viewer->ZoomOut(); } },
        { "BUTTON_START", [](CViewerDlg& dlg) { dlg.ApplyPageStep(FirstPage(dlg.PageCount())); } },
        { "BUTTON_PREVIOUS",
            [](CViewerDlg& dlg) { dlg.ApplyPageStep(PreviousPage(dlg.m_nCurrentPage, dlg.PageCount())); } },
        { "BUTTON_SAVE", [](CViewerDlg& dlg) { dlg.OnSave(); } },
        { "BUTTON_NEXT", [](CViewerDlg& dlg) { dlg.ApplyPageStep(NextPage(dlg.m_nCurrentPage, dlg.PageCount())); } },
        { "BUTTON_END", [](CViewerDlg& dlg) { dlg.ApplyPageStep(LastPage(dlg.PageCount())); } },
        { "BUTTON_PLAY", [](CViewerDlg& dlg) { dlg.OnPlay(); } },
        // The window's icon stands for it while it is minimised.
        { "BUTTON_MINIMIZE", [](CViewerDlg& dlg) { dlg.showMinimized(); } },
    };
    for (const auto& [commandName, command] : kCommands) {
        if (commandName == name) {
            command(*this);
            return;
        }
    }
}

void CViewerDlg::OnSkinOption(std::string) { }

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
