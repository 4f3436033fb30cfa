// SPDX-License-Identifier: GPL-3.0-or-later
// The main window without a mouse, and through a screen reader: the names
// of the controls the commands address by place, the shortcuts, and the
// order in which Tab visits the controls.

#include "app/ViewerDlg.h"

#include "app/ViewerCommand.h"
#include "controls/SkinButton.h"
#include "controls/SkinComboEdit.h"
#include "controls/SkinComboFrame.h"
#include "controls/SkinComboList.h"
#include "controls/SkinEdit.h"
#include "controls/SkinListBox.h"

#include <QShortcut>
#include <array>

namespace {

// The edit boxes by the place the commands find them at.
constexpr std::array<const char*, 6> kEditBoxRoles
    = { "Image file", "Split page / width", "Height", "Page", "Page count", "Go to page" };

// The keys of `command`, "Ctrl+Q, Ctrl+W"; empty for a command without any.
QString ShortcutsOf(ViewerCommand command)
{
    QStringList keys;
    for (const CommandShortcut& shortcut : kCommandShortcuts) {
        if (shortcut.command == command)
            keys << QString::fromLatin1(shortcut.keys.data(), static_cast<qsizetype>(shortcut.keys.size()));
    }
    return keys.join(QStringLiteral(", "));
}

} // namespace

void CViewerDlg::AddShortcuts()
{
    for (const CommandShortcut& shortcut : kCommandShortcuts) {
        const QString keys = QString::fromLatin1(shortcut.keys.data(), static_cast<qsizetype>(shortcut.keys.size()));
        auto* key = new QShortcut(QKeySequence(keys), this);
        connect(key, &QShortcut::activated, this, [this, command = shortcut.command] { Run(command); });
    }
}

void CViewerDlg::PrepareForKeyboardAndReaders()
{
    for (int position = 0; position < static_cast<int>(kEditBoxRoles.size()); ++position) {
        if (CSkinEdit* edit = EditBox(position))
            edit->setAccessibleName(QString::fromLatin1(kEditBoxRoles[static_cast<std::size_t>(position)]));
    }
    if (CSkinComboFrame* formats = m_arrComboBoxes.GetAt(0)) {
        formats->setAccessibleName(QStringLiteral("Save format"));
        if (CSkinEdit* edit = formats->Edit())
            edit->setAccessibleName(QStringLiteral("Save format"));
        if (CSkinListBox* choices = formats->List())
            choices->setAccessibleName(QStringLiteral("Save formats"));
    }
    if (CSkinListBox* files = m_arrListBoxes.GetAt(0))
        files->setAccessibleName(QStringLiteral("Files"));
    for (int position = 0; position < m_arrButtons.GetSize(); ++position) {
        CSkinButton* button = m_arrButtons.GetAt(position);
        if (const std::optional<ViewerCommand> command = button ? FindButtonCommand(button->m_strName) : std::nullopt)
            button->SetShortcutText(ShortcutsOf(*command));
    }
    QWidget* view = m_viewer->Widget();
    view->setAccessibleName(QStringLiteral("Image"));
    view->setFocusPolicy(Qt::StrongFocus);
    OrderTabStops();
}
