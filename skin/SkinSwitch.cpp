// SPDX-License-Identifier: GPL-3.0-or-later
// Skin switching: the commands of the Change Skin menu.

#include "skin/SkinDialog.h"

#include "skin/SkinControlState.h"
#include "skin/description/ChangeSkinCommands.h"

#include <QContextMenuEvent>

bool CSkinDialog::SwitchSkin(const std::string& package)
{
    // The package is unpacked and judged before anything of the skin shown
    // is touched: one that cannot be shown leaves the window as it was, not
    // half built.
    const std::string workFolder = NewWorkFolder();
    const std::optional<std::string> description = UnpackSkin(package, workFolder);
    if (!description) {
        RemoveFolder(workFolder);
        return false;
    }

    const CSkinControlState kept = CSkinControlState::Take(m_arrEditBoxes, m_arrComboBoxes, m_arrListBoxes);
    const QPoint topLeft = pos();
    // Hiding a dialog would end its modal run, so the window stays and only
    // its painting waits until the new skin is complete.
    setUpdatesEnabled(false);
    m_wndNotifier.HideNow();
    LoadUnpacked(*description, workFolder);
    OnSkinSwitched();
    kept.GiveTo(m_arrEditBoxes, m_arrComboBoxes, m_arrListBoxes);
    // The new size grows or shrinks the window from its top-left corner.
    move(topLeft);
    setUpdatesEnabled(true);
    update();
    return true;
}

void CSkinDialog::ConnectSkinMenu()
{
    connect(&m_skinMenu, &CChangeSkinMenu::itemChosen, this, &CSkinDialog::OnChangeSkin);
    connect(&m_skinMenu, &CChangeSkinMenu::packageChosen, this, &CSkinDialog::OnOpenSkinPackage);
    connect(&m_skinMenu, &CChangeSkinMenu::openPackageChosen, this, &CSkinDialog::OnChooseSkinPackage);
    connect(&m_skinMenu, &CChangeSkinMenu::updateItem, this, &CSkinDialog::OnUpdateChangeSkin);
}

void CSkinDialog::OnChangeSkin(int nID)
{
    // A package that no folder holds is tried all the same, so that the
    // user is told it cannot be opened.
    if (FindChangeSkinCommand(nID) && SwitchSkin(m_skinMenu.PackageOfItem(nID))) {
        m_nCurrentSkin = nID - ID_SKIN_ORANGE;
        m_skinMenu.ForgetShownPackage();
    }
}

void CSkinDialog::OnOpenSkinPackage(const std::string& package)
{
    if (SwitchSkin(package))
        MarkShownPackage(package);
}

void CSkinDialog::OnChooseSkinPackage()
{
    CUserDialogs::FileRequest request;
    request.filter = kSkinPackageFilter;
    if (const std::optional<std::string> chosen = m_pDialogs->OpenFile(request))
        OnOpenSkinPackage(*chosen);
}

void CSkinDialog::MarkShownPackage(const std::string& package)
{
    m_nCurrentSkin = m_skinMenu.MarkShownPackage(package);
}

void CSkinDialog::OnUpdateChangeSkin(QAction& item) const
{
    m_skinMenu.UpdateCheck(item, m_nCurrentSkin);
}

QMenu& CSkinDialog::ChangeSkinMenu()
{
    return m_skinMenu.Menu();
}

void CSkinDialog::ShowChangeSkinMenu(QPoint globalPos)
{
    // A new skin would bring back a shape the full screen has not.
    if (m_bFullScreen)
        return;
    ChangeSkinMenu().popup(globalPos);
}

void CSkinDialog::contextMenuEvent(QContextMenuEvent* event)
{
    ShowChangeSkinMenu(event->globalPos());
    event->accept();
}

void CSkinDialog::OnSkinSwitched()
{
}
