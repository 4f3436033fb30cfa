// Skin switching: the Change Skin menu and its commands.

#include "skin/SkinDialog.h"

#include "skin/ChangeSkinCommands.h"
#include "skin/SkinControlState.h"

#include <QAction>
#include <QContextMenuEvent>

namespace {

std::unique_ptr<QMenu> MakeChangeSkinMenu(CSkinDialog& dialog)
{
    auto menu = std::make_unique<QMenu>(QString::fromUtf8(kChangeSkinMenuTitle), &dialog);
    for (const ChangeSkinCommand& command : kChangeSkinCommands) {
        QAction* item = menu->addAction(QString::fromUtf8(command.menuText));
        item->setCheckable(true);
        item->setData(command.id);
        QObject::connect(item, &QAction::triggered, &dialog, [&dialog, id = command.id] { dialog.OnChangeSkin(id); });
    }
    QObject::connect(menu.get(), &QMenu::aboutToShow, &dialog, [&dialog, shown = menu.get()] {
        for (QAction* item : shown->actions())
            dialog.OnUpdateChangeSkin(*item);
    });
    return menu;
}

} // namespace

void CSkinDialog::OnChangeSkin(int nID)
{
    const ChangeSkinCommand* command = FindChangeSkinCommand(nID);
    if (!command)
        return;
    // The package is unpacked before anything of the skin shown is touched:
    // one that does not open leaves the window as it was, not half built.
    const std::string workFolder = NewWorkFolder();
    if (!ExtractPackage(FindSkinPackage(std::string(command->package)), workFolder)) {
        RemoveFolder(workFolder);
        return;
    }
    m_nCurrentSkin = nID - ID_SKIN_ORANGE;

    const CSkinControlState kept = CSkinControlState::Take(*this);
    const QPoint topLeft = pos();
    // Hiding a dialog would end its modal run, so the window stays and only
    // its painting waits until the new skin is complete.
    setUpdatesEnabled(false);
    m_wndNotifier.HideNow();
    LoadUnpacked(workFolder);
    OnSkinSwitched();
    kept.GiveTo(*this);
    // The new size grows or shrinks the window from its top-left corner.
    move(topLeft);
    setUpdatesEnabled(true);
    update();
}

void CSkinDialog::OnUpdateChangeSkin(QAction& item) const
{
    item.setChecked(item.data().toInt() == m_nCurrentSkin + ID_SKIN_ORANGE);
}

QMenu& CSkinDialog::ChangeSkinMenu()
{
    if (!m_pSkinMenu) {
        std::unique_ptr<QMenu> menu = MakeChangeSkinMenu(*this);
        QMenu* lifetime = menu.get();
        m_pSkinMenu.Reset(std::move(menu), lifetime);
    }
    return *m_pSkinMenu.Get();
}

void CSkinDialog::ShowChangeSkinMenu(QPoint globalPos)
{
    ChangeSkinMenu().popup(globalPos);
}

void CSkinDialog::contextMenuEvent(QContextMenuEvent* event)
{
    ShowChangeSkinMenu(event->globalPos());
    event->accept();
}

std::string CSkinDialog::FindSkinPackage(const std::string&) { return {}; }

void CSkinDialog::OnSkinSwitched() { }
