// The ways in that image viewers on the desktop offer besides the skin's
// buttons: the paging and zoom keys, and image files dropped on the window.

#include "app/ViewerDlg.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

namespace {

// The first local file among the dropped URLs; empty when there is none.
QString DroppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

// The fitted view has no button of its own; its key is told apart by this.
constexpr std::string_view kFitCommand = "FIT";

// The button whose command a key gives, or kFitCommand for the fitted view;
// empty for a key that commands nothing. Shift is allowed where a layout
// needs it for the character; Ctrl only on the zoom keys, as viewers and
// browsers take Ctrl+plus, Ctrl+minus and Ctrl+0.
std::string_view KeyCommand(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const bool plain = modifiers == Qt::NoModifier;
    const bool zoomModifiers = plain || modifiers == Qt::ControlModifier;
    switch (event.key()) {
    case Qt::Key_PageUp:
        return plain ? "BUTTON_PREVIOUS" : "";
    case Qt::Key_PageDown:
        return plain ? "BUTTON_NEXT" : "";
    case Qt::Key_Home:
        return plain ? "BUTTON_START" : "";
    case Qt::Key_End:
        return plain ? "BUTTON_END" : "";
    case Qt::Key_Plus:
    case Qt::Key_Equal: // "+" without Shift on many layouts
        return zoomModifiers ? "BUTTON_IN" : "";
    case Qt::Key_Minus:
        return zoomModifiers ? "BUTTON_OUT" : "";
    case Qt::Key_0:
        return zoomModifiers ? kFitCommand : "";
    default:
        return "";
    }
}

} // namespace

void CViewerDlg::keyPressEvent(QKeyEvent* event)
{
    // A key reaches the dialog when the widget with the focus left it
    // unused; one that an edit box leaves (Page Up in a one-line box) is
    // still not taken from it, so typing never turns a page.
    const std::string_view command = qobject_cast<QLineEdit*>(focusWidget()) ? "" : KeyCommand(*event);
    if (command.empty()) {
        CSkinDialog::keyPressEvent(event);
        return;
    }
    // The keys run the buttons' own commands, with their counter and
    // messages, whether the skin shows those buttons or not.
    if (command == kFitCommand)
        FitPage();
    else
        OnSkinButton(std::string(command));
    event->accept();
}

void CViewerDlg::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CViewerDlg::dropEvent(QDropEvent* event)
{
    const QString file = DroppedFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    OpenImageFile(QFile::encodeName(file).toStdString());
}
