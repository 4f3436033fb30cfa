// Skin switching: the Change Skin menu and its commands.

#include "skin/SkinDialog.h"

#include "skin/description/ChangeSkinCommands.h"
#include "skin/SkinControlState.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <filesystem>
#include <iterator>

namespace {

// Package paths in the menu's items travel in the file system's encoding.
QString ToMenuPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
std::string FromMenuPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A file name may hold '&', which would otherwise underline the next letter.
QString ExtraItemText(const std::string& package)
{
    return ToMenuPath(std::filesystem::path(package).stem().string()).replace('&', QStringLiteral("&&"));
}

// Everything below the eight items is made anew each time the menu shows:
// a skin copied into a skin folder while skinview runs appears at once.
void RebuildExtraItems(CSkinDialog& dialog, QMenu& menu)
{
    const QList<QAction*> items = menu.actions();
    for (auto i = static_cast<qsizetype>(std::size(kChangeSkinCommands)); i < items.size(); ++i) {
        menu.removeAction(items[i]);
        // Not deleted at once: the item may be the one whose choice is
        // still being handled further up the call stack.
        items[i]->deleteLater();
    }
    const std::vector<std::string> packages = dialog.ExtraSkinPackages();
    if (!packages.empty())
        menu.addSeparator();
    for (const std::string& package : packages) {
        QAction* item = menu.addAction(ExtraItemText(package));
        item->setCheckable(true);
        item->setData(ToMenuPath(package));
        QObject::connect(item, &QAction::triggered, &dialog, [&dialog, package] { dialog.OnOpenSkinPackage(package); });
    }
    menu.addSeparator();
    QAction* open = menu.addAction(QString::fromUtf8(kOpenSkinPackageText));
    QObject::connect(open, &QAction::triggered, &dialog, [&dialog] { dialog.OnChooseSkinPackage(); });
}

std::unique_ptr<QMenu> MakeChangeSkinMenu(CSkinDialog& dialog)
{
    auto menu = std::make_unique<QMenu>(QString::fromUtf8(kChangeSkinMenuTitle), &dialog);
    for (const ChangeSkinCommand& command : kChangeSkinCommands) {
        QAction* item = menu->addAction(QString::fromUtf8(command.menuText));
        item->setCheckable(true);
        item->setData(command.id);
        QObject::connect(item, &QAction::triggered, &dialog, [&dialog, id = command.id] { dialog.OnChangeSkin(id); });
    }
    RebuildExtraItems(dialog, *menu);
    QObject::connect(menu.get(), &QMenu::aboutToShow, &dialog, [&dialog, shown = menu.get()] {
        RebuildExtraItems(dialog, *shown);
        for (QAction* item : shown->actions())
            dialog.OnUpdateChangeSkin(*item);
    });
    return menu;
}

} // namespace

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

    const CSkinControlState kept = CSkinControlState::Take(*this);
    const QPoint topLeft = pos();
    // Hiding a dialog would end its modal run, so the window stays and only
    // its painting waits until the new skin is complete.
    setUpdatesEnabled(false);
    m_wndNotifier.HideNow();
    LoadUnpacked(*description, workFolder);
    OnSkinSwitched();
    kept.GiveTo(*this);
    // The new size grows or shrinks the window from its top-left corner.
    move(topLeft);
    setUpdatesEnabled(true);
    update();
    return true;
}

void CSkinDialog::OnChangeSkin(int nID)
{
    const ChangeSkinCommand* command = FindChangeSkinCommand(nID);
    if (command && SwitchSkin(FindSkinPackage(std::string(command->package)))) {
        m_nCurrentSkin = nID - ID_SKIN_ORANGE;
        m_strShownPackage.clear();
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
    const std::string shown = FileIdentity(package);
    m_nCurrentSkin = -1;
    for (const ChangeSkinCommand& command : kChangeSkinCommands) {
        if (FileIdentity(FindSkinPackage(std::string(command.package))) == shown)
            m_nCurrentSkin = command.id - ID_SKIN_ORANGE;
    }
    m_strShownPackage = m_nCurrentSkin < 0 ? shown : std::string();
}

void CSkinDialog::OnUpdateChangeSkin(QAction& item) const
{
    // The eight items carry their command's id, the extra ones their path.
    const QVariant target = item.data();
    if (target.typeId() == QMetaType::QString)
        item.setChecked(!m_strShownPackage.empty() && FileIdentity(FromMenuPath(target.toString())) == m_strShownPackage);
    else
        item.setChecked(target.toInt() == m_nCurrentSkin + ID_SKIN_ORANGE);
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

std::vector<std::string> CSkinDialog::ExtraSkinPackages() { return {}; }

void CSkinDialog::OnSkinSwitched() { }
