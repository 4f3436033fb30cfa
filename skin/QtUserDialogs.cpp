// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/QtUserDialogs.h"

#include "skin/description/FileFilter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

// Icon::Stop gives a critical box and any other icon a warning, titled with the application's
// name.
CUserDialogs::Answer CQtUserDialogs::MessageBox(
    std::string_view text, Buttons buttons, Icon icon, std::string_view detail)
{
    QMessageBox box(icon == Icon::Stop ? QMessageBox::Critical : QMessageBox::Warning,
        QCoreApplication::applicationName(), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
        buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, m_parent);
    box.setInformativeText(QString::fromUtf8(detail.data(), static_cast<qsizetype>(detail.size())));
    const int result = box.exec();
    // With only an Ok button, the answer is Ok however the box was closed.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    // For Yes/No, anything but Yes, closing the box included, counts as No.
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::optional<std::string> CQtUserDialogs::OpenFile(const FileRequest& request)
{
    // The dialog's first selected file, or nothing when it was canceled.
    std::vector<std::string> files = RunFileDialog(FileDialog::OpenOne, request);
    if (files.empty())
        return std::nullopt;
    return std::move(files.front());
}

std::vector<std::string> CQtUserDialogs::OpenFiles(const FileRequest& request)
{
    return RunFileDialog(FileDialog::OpenMany, request);
}

std::optional<std::string> CQtUserDialogs::SaveFile(const FileRequest& request)
{
    std::vector<std::string> files = RunFileDialog(FileDialog::Save, request);
    if (files.empty())
        return std::nullopt;
    return std::move(files.front());
}

std::vector<std::string> CQtUserDialogs::RunFileDialog(FileDialog kind, const FileRequest& request)
{
    QFileDialog dialog(m_parent);
    // Qt's own dialog on every desktop: it appends the default extension
    // before it asks whether to replace a file, so the question is about the
    // file that is really written. The descriptions show as written; the
    // patterns that Qt needs after them stay hidden.
    QFileDialog::Options options = QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails;
    // Qt asks before replacing by default; the request can turn that question off.
    if (!request.askBeforeReplacing)
        options |= QFileDialog::DontConfirmOverwrite;
    dialog.setOptions(options);
    dialog.setAcceptMode(kind == FileDialog::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Save accepts any name, OpenMany requires existing files, and OpenOne requires one existing
    // file.
    dialog.setFileMode(kind == FileDialog::Save ? QFileDialog::AnyFile
            : kind == FileDialog::OpenMany      ? QFileDialog::ExistingFiles
                                                : QFileDialog::ExistingFile);
    dialog.setNameFilter(QString::fromStdString(QtFileFilter(request.filter)));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    // The folder is decoded as a local file name, while the initial name is read as UTF-8.
    if (!request.folder.empty())
        dialog.setDirectory(QFile::decodeName(QByteArray::fromStdString(request.folder)));
    if (!request.initialName.empty())
        dialog.selectFile(QString::fromStdString(request.initialName));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    std::vector<std::string> files;
    // Each chosen path goes back into the local file-name encoding, so it matches what decodeName
    // accepted.
    for (const QString& file : dialog.selectedFiles())
        files.push_back(QFile::encodeName(file).toStdString());
    return files;
}
