// SPDX-License-Identifier: GPL-3.0-or-later
// The ways in that image viewers on the desktop offer besides the skin's
// buttons: the paging and zoom keys, and image files dropped on the window.

#include "app/ViewerDlg.h"

#include "app/ViewerCommand.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <optional>
#include <string>
#include <vector>

namespace {

// The local files among the dropped URLs, in the file system's encoding.
std::vector<std::string> DroppedFiles(const QMimeData* data)
{
    std::vector<std::string> files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    }
    return files;
}

// The command a key gives; none for a key that commands nothing. Shift is
// allowed where a layout needs it for the character; Ctrl on the zoom keys,
// as viewers and browsers take Ctrl+plus, Ctrl+minus and Ctrl+0, and on the
// letters that turn and mirror the page, as photo viewers have them.
std::optional<ViewerCommand> KeyCommand(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const bool plain = modifiers == Qt::NoModifier;
    const bool zoomModifiers = plain || modifiers == Qt::ControlModifier;
    const auto when
        = [](bool allowed, ViewerCommand command) { return allowed ? std::optional(command) : std::nullopt; };
    switch (event.key()) {
    case Qt::Key_PageUp:
        return when(plain, ViewerCommand::PreviousPage);
    case Qt::Key_PageDown:
        return when(plain, ViewerCommand::NextPage);
    case Qt::Key_Home:
        return when(plain, ViewerCommand::FirstPage);
    case Qt::Key_End:
        return when(plain, ViewerCommand::LastPage);
    case Qt::Key_Plus:
    case Qt::Key_Equal: // "+" without Shift on many layouts
        return when(zoomModifiers, ViewerCommand::ZoomIn);
    case Qt::Key_Minus:
        return when(zoomModifiers, ViewerCommand::ZoomOut);
    case Qt::Key_0:
        return when(zoomModifiers, ViewerCommand::FitPage);
    case Qt::Key_R:
        return when(modifiers == Qt::ControlModifier, ViewerCommand::TurnRight);
    case Qt::Key_L:
        return when(modifiers == Qt::ControlModifier, ViewerCommand::TurnLeft);
    case Qt::Key_H:
        return when(modifiers == Qt::ControlModifier, ViewerCommand::FlipHorizontal);
    case Qt::Key_V:
        return when(modifiers == Qt::ControlModifier, ViewerCommand::FlipVertical);
    case Qt::Key_P:
        return when(plain, ViewerCommand::PlayPause);
    case Qt::Key_F11:
        return when(plain, ViewerCommand::ToggleFullScreen);
    case Qt::Key_Right:
    case Qt::Key_Space:
        return when(plain, ViewerCommand::NextFile);
    case Qt::Key_Left:
    case Qt::Key_Backspace:
        return when(plain, ViewerCommand::PreviousFile);
    default:
        return std::nullopt;
    }
}

} // namespace

void CViewerDlg::keyPressEvent(QKeyEvent* event)
{
    // A key reaches the dialog when the widget with the focus left it
    // unused; one that an edit box leaves (Page Up in a one-line box) is
    // still not taken from it, so typing never turns a page.
    const std::optional<ViewerCommand> command
        = qobject_cast<QLineEdit*>(focusWidget()) ? std::nullopt : KeyCommand(*event);
    if (!command) {
        CSkinDialog::keyPressEvent(event);
        return;
    }
    // The keys run the buttons' own commands, with their counter and
    // messages, whether the skin shows those buttons or not.
    Run(*command);
    event->accept();
}

void CViewerDlg::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFiles(event->mimeData()).empty())
        event->acceptProposedAction();
}

void CViewerDlg::dropEvent(QDropEvent* event)
{
    const std::vector<std::string> files = DroppedFiles(event->mimeData());
    if (files.empty())
        return;
    event->acceptProposedAction();
    // Files dropped together are the ones to step through.
    if (files.size() > 1)
        OpenNamedFiles(files);
    else
        OpenImageFile(files.front());
}
