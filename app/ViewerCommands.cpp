// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main window's buttons that ask for files, open them,
// page through them, save, split and collect them.

#include "app/EditNumber.h"
#include "app/FileFilters.h"
#include "app/PageStep.h"
#include "app/ViewerCommand.h"
#include "app/ViewerDlg.h"
#include "controls/SkinEdit.h"
#include "controls/SkinListBox.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString FromPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

CUserDialogs::FileRequest Request(
    std::string_view filter, std::string_view defaultExtension = {}, std::string_view initialName = {})
{
    return { std::string(filter), std::string(defaultExtension), std::string(initialName) };
}

} // namespace

void CViewerDlg::OnAdd()
{
    CSkinListBox* list = m_arrListBoxes.GetAt(0);
    if (!list)
        return;
    // The list numbers its rows itself, on from the rows it has.
    for (const std::string& file : AskOpenFiles(Request(kVideoFilter)))
        list->AddItem(FromPath(file).toStdString());
}

void CViewerDlg::OnBrowse(int editBox)
{
    CSkinEdit* edit = EditBox(editBox);
    if (!edit)
        return;
    const std::optional<std::string> chosen = AskOpenFile(Request(kVideoFilter));
    if (!chosen)
        return;
    const QFileInfo file(FromPath(*chosen));
    // Edit box 0 names the file to split without its folder: the viewer
    // looks for it where it was chosen. Other dialogs leave that folder, so
    // that choosing where the split goes cannot lose its source.
    if (editBox == 0)
        m_viewer->SetBrowseFolder(file.absolutePath());
    edit->setEnabled(true);
    edit->setText(file.fileName());
}

void CViewerDlg::OnDeleteAll()
{
    // Only the file box is emptied: the list keeps its rows and is just
    // drawn again.
    if (CSkinListBox* list = m_arrListBoxes.GetAt(0))
        list->update();
    if (CSkinEdit* file = EditBox(0)) {
        file->clear();
        file->setEnabled(false);
    }
}

void CViewerDlg::OnConvert()
{
    CSkinEdit* source = EditBox(0);
    CSkinEdit* page = EditBox(1);
    if (!source || !page)
        return;
    if (source->text().isEmpty()) {
        Tell("Please input TIF  file!");
        return;
    }
    // The chosen name is only where the names of the parts start: the
    // question before replacing is about the parts.
    CUserDialogs::FileRequest request = Request(kSplitTifFilter, ".tif");
    request.askBeforeReplacing = false;
    const std::optional<std::string> chosen = AskSaveFile(request);
    if (!chosen)
        return;
    // The two parts are named after the chosen path as it is, ".tif"
    // included: "doc.tif" gives "doc.tifPart1.tif" and "doc.tifPart2.tif".
    const QString base = FromPath(*chosen);
    const QStringList parts = { base + "Part1.tif", base + "Part2.tif" };
    if (!AllowReplacing(parts))
        return;
    const bool split = m_viewer->SplitTiff(source->text(), EditNumber(page->text().toStdString()), parts[0], parts[1]);
    Tell(split ? "Split Completed!" : "Split failed!");
}

bool CViewerDlg::AllowReplacing(const QStringList& files)
{
    QStringList existing;
    for (const QString& file : files) {
        if (QFileInfo::exists(file))
            existing.push_back(QFileInfo(file).fileName());
    }
    if (existing.isEmpty())
        return true;
    const QString question = existing.size() == 1
        ? existing[0] + " already exists.\nDo you want to replace it?"
        : existing.join(" and ") + " already exist.\nDo you want to replace them?";
    return m_pDialogs->MessageBox(question.toStdString(), CUserDialogs::Buttons::YesNo, CUserDialogs::Icon::Warning)
        == CUserDialogs::Answer::Yes;
}

void CViewerDlg::OnBrowse1()
{
    if (const std::optional<std::string> chosen = AskOpenFile(Request(kImageFilter)))
        OpenImageFile(*chosen);
}

QString CViewerDlg::PointViewerAt(const std::string& path)
{
    // The viewer gets the name alone and finds it in the folder it was
    // chosen in.
    const QFileInfo file(FromPath(path));
    m_viewer->SetBrowseFolder(file.absolutePath());
    return file.fileName();
}

void CViewerDlg::OpenImageFile(const std::string& path)
{
    SetEditText(0, FromPath(path));
    OpenImage(path, PointViewerAt(path));
}

void CViewerDlg::OnSave()
{
    CSkinEdit* format = FormatBox();
    CSkinEdit* width = EditBox(1);
    CSkinEdit* height = EditBox(2);
    if (!format || !width || !height)
        return;
    // A save goes to a new file as often as to an existing one, so the
    // dialog takes any name and asks before one is replaced. A name without
    // extension gets the format's.
    const std::optional<std::string> chosen
        = AskSaveFile(Request(kSaveFilter, format->text().toStdString(), "New Name"));
    if (!chosen)
        return;
    const int16_t saved = m_viewer->SaveAs(FromPath(*chosen), format->text(), EditNumber(width->text().toStdString()),
        EditNumber(height->text().toStdString()));
    Tell(saved == 1 ? "Save successful!" : "Save fail!");
}

void CViewerDlg::OnPlay()
{
    const std::optional<std::string> chosen = AskOpenFile(Request(kPlayTifFilter));
    if (!chosen)
        return;
    OpenImage(*chosen, FromPath(*chosen));
}

void CViewerDlg::OpenImage(const std::string& path, const QString& file)
{
    FollowFolderOf(path);
    m_strImagePath = path;
    m_viewer->SetOpenOption(1);
    m_viewer->SetFileName(file);
    const int pageCount = PageCount();
    m_nShownPageCount = pageCount;
    const PageStep first = FirstPage(pageCount);
    if (first.page == 0) {
        // Nothing to show: the viewer says why, and no page is counted.
        m_viewer->SetViewMode(ViewModes::kFit);
        m_nCurrentPage = 0;
        m_strPageText.clear();
        SetEditText(3, {});
    }
    ApplyPageStep(first);
    SetEditText(4, QString::number(pageCount));
    UpdateTitle();
}

void CViewerDlg::GoToTypedPage()
{
    if (CSkinEdit* typed = EditBox(5))
        ApplyPageStep(GoToPage(typed->text().toStdString(), PageCount()));
}

void CViewerDlg::ApplyPageStep(const PageStep& step)
{
    if (step.page > 0) {
        m_viewer->SetViewMode(ViewModes::kFit);
        // A step stays within the page count, which is a 16-bit number.
        m_viewer->ShowPage(FromPath(m_strImagePath), static_cast<int16_t>(step.page));
        m_nCurrentPage = step.page;
        m_strPageText = std::to_string(step.page);
        SetEditText(3, QString::fromStdString(m_strPageText));
        UpdateTitle();
    }
    if (!step.message.empty())
        Tell(step.message);
}

void CViewerDlg::Run(ViewerCommand command)
{
    switch (command) {
    case ViewerCommand::Close:
        done(QDialog::Accepted);
        break;
    case ViewerCommand::AddFilesToList:
        OnAdd();
        break;
    case ViewerCommand::ChooseFileIntoFileBox:
        OnBrowse(0);
        break;
    case ViewerCommand::ChooseFileIntoPageBox:
        Tell("browse");
        OnBrowse(1);
        break;
    case ViewerCommand::ClearFileBox:
        OnDeleteAll();
        break;
    case ViewerCommand::SplitTif:
        OnConvert();
        break;
    case ViewerCommand::SayUp:
        Tell("Up Button Pressed");
        break;
    case ViewerCommand::SayDown:
        Tell("Down Button Pressed");
        break;
    case ViewerCommand::SayEdit:
        Tell("Edit Button Pressed");
        break;
    case ViewerCommand::OpenImage:
        OnBrowse1();
        break;
    case ViewerCommand::GoToPage:
        GoToTypedPage();
        break;
    case ViewerCommand::Zoom25:
        m_viewer->SetViewMode(ViewModes::kZoom25);
        break;
    case ViewerCommand::Zoom33:
        m_viewer->SetViewMode(ViewModes::kZoom33);
        break;
    case ViewerCommand::Zoom50:
        m_viewer->SetViewMode(ViewModes::kZoom50);
        break;
    case ViewerCommand::Zoom75:
        m_viewer->SetViewMode(ViewModes::kZoom75);
        break;
    case ViewerCommand::Zoom100:
        m_viewer->SetViewMode(ViewModes::kZoom100);
        break;
    case ViewerCommand::Zoom150:
        m_viewer->SetViewMode(ViewModes::kZoom150);
        break;
    case ViewerCommand::Zoom200:
        m_viewer->SetViewMode(ViewModes::kZoom200);
        break;
    case ViewerCommand::ZoomIn:
        m_viewer->ZoomIn();
        break;
    case ViewerCommand::ZoomOut:
        m_viewer->ZoomOut();
        break;
    case ViewerCommand::FirstPage:
        ApplyPageStep(FirstPage(PageCount()));
        break;
    case ViewerCommand::PreviousPage:
        ApplyPageStep(PreviousPage(m_nCurrentPage, PageCount()));
        break;
    case ViewerCommand::Save:
        OnSave();
        break;
    case ViewerCommand::NextPage:
        ApplyPageStep(NextPage(m_nCurrentPage, PageCount()));
        break;
    case ViewerCommand::LastPage:
        ApplyPageStep(LastPage(PageCount()));
        break;
    case ViewerCommand::OpenTif:
        OnPlay();
        break;
    case ViewerCommand::Minimize:
        // The window's icon stands for it while it is minimised.
        showMinimized();
        break;
    case ViewerCommand::ToggleFullScreen:
        if (IsFullScreen())
            LeaveFullScreen();
        else
            EnterFullScreen();
        break;
    case ViewerCommand::TurnRight:
        m_viewer->TurnView(ViewTurn::Step::Right);
        break;
    case ViewerCommand::TurnLeft:
        m_viewer->TurnView(ViewTurn::Step::Left);
        break;
    case ViewerCommand::FlipHorizontal:
        m_viewer->TurnView(ViewTurn::Step::FlipHorizontal);
        break;
    case ViewerCommand::FlipVertical:
        m_viewer->TurnView(ViewTurn::Step::FlipVertical);
        break;
    case ViewerCommand::PlayPause:
        m_viewer->ToggleAnimation();
        break;
    case ViewerCommand::NextFile:
        StepFile(1);
        break;
    case ViewerCommand::PreviousFile:
        StepFile(-1);
        break;
    case ViewerCommand::FitPage:
        m_viewer->SetViewMode(ViewModes::kFit);
        break;
    case ViewerCommand::Nothing:
        break;
    }
}
