// SPDX-License-Identifier: GPL-3.0-or-later
// How the main window goes from file to file besides its open commands:
// the next and previous image of the folder or of the files named
// together, the file typed into the file box, a row of the file list; and
// the folder where the file dialogs start.

#include "app/ViewerDlg.h"

#include "base/QtFilePath.h"
#include "controls/SkinEdit.h"
#include "controls/SkinListBox.h"
#include "viewer/engines/ImageFormat.h"

#include <QDir>
#include <QFile>
#include <filesystem>

namespace {

std::string FolderOf(const std::string& path)
{
    return std::filesystem::path(path).parent_path().string();
}

} // namespace

void CViewerDlg::OpenNamedFiles(const std::vector<std::string>& paths)
{
    m_folderWatch.Stop();
    std::vector<std::filesystem::path> files(paths.begin(), paths.end());
    m_browse.SetNamedFiles(std::move(files));
    const std::optional<std::filesystem::path> first = m_browse.First(ImageFormats::IsImageFile);
    OpenImageFile(first ? first->string() : paths.front());
}

void CViewerDlg::FollowFolderOf(const std::string& path)
{
    if (m_browse.Folder().empty() && m_browse.Contains(path))
        return;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder != m_folderWatch.Folder())
        m_folderWatch.Watch(folder);
}

void CViewerDlg::StepFile(int direction)
{
    if (m_strImagePath.empty())
        return;
    if (const std::optional<std::filesystem::path> next
        = m_browse.Step(m_strImagePath, direction, ImageFormats::IsImageFile))
        OpenImageFile(next->string());
}

void CViewerDlg::OnEditReturn(int position)
{
    if (position == 5) {
        GoToTypedPage();
        return;
    }
    const QString typed = position == 0 ? EditBox(0)->text().trimmed() : QString();
    if (typed.isEmpty())
        return;
    const QDir folder(QtFilePath::ToQt(DialogFolder()));
    OpenImageFile(QFile::encodeName(QDir::cleanPath(folder.absoluteFilePath(typed))).toStdString());
}

void CViewerDlg::OnListRowChosen(int position, int row)
{
    const CSkinListBox* list = m_arrListBoxes.GetAt(position);
    if (position != 0 || !list)
        return;
    const std::string path = QFile::encodeName(list->GetRowText(row)).toStdString();
    // The list collects videos too: only an image is for the viewer.
    if (ImageFormats::IsImageFile(path))
        OpenImageFile(path);
}

std::string CViewerDlg::DialogFolder() const
{
    return m_strImagePath.empty() ? m_strLastChosenFolder : FolderOf(m_strImagePath);
}

namespace {

// The first file a dialog gave; null when it gave none.
const std::string* FirstChosen(const std::optional<std::string>& chosen)
{
    return chosen ? &*chosen : nullptr;
}

const std::string* FirstChosen(const std::vector<std::string>& chosen)
{
    return chosen.empty() ? nullptr : &chosen.front();
}

} // namespace

template<class Chosen>
Chosen CViewerDlg::Ask(Chosen (CUserDialogs::*ask)(const CUserDialogs::FileRequest&), CUserDialogs::FileRequest request)
{
    request.folder = DialogFolder();
    Chosen chosen = ((*m_pDialogs).*ask)(request);
    if (const std::string* first = FirstChosen(chosen))
        m_strLastChosenFolder = FolderOf(*first);
    return chosen;
}

std::optional<std::string> CViewerDlg::AskOpenFile(CUserDialogs::FileRequest request)
{
    return Ask(&CUserDialogs::OpenFile, std::move(request));
}

std::vector<std::string> CViewerDlg::AskOpenFiles(CUserDialogs::FileRequest request)
{
    return Ask(&CUserDialogs::OpenFiles, std::move(request));
}

std::optional<std::string> CViewerDlg::AskSaveFile(CUserDialogs::FileRequest request)
{
    return Ask(&CUserDialogs::SaveFile, std::move(request));
}
