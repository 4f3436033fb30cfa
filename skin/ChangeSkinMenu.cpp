// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/ChangeSkinMenu.h"

#include "skin/description/ChangeSkinCommands.h"
#include "skin/description/SkinPath.h"

#include <QAction>
#include <QFile>
#include <filesystem>
#include <iterator>

namespace {

// Package paths in the menu's items travel in the file system's encoding.
QString ToMenuPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}
std::string FromMenuPath(const QString& path)
{
    // The inverse of ToMenuPath: it turns an item's stored path back into the bytes that name the
    // file.
    return QFile::encodeName(path).toStdString();
}

// A file name may hold '&', which would otherwise underline the next letter.
QString ExtraItemText(const std::string& package)
{
    // The stem drops the folder and the extension: ".../Rock & Roll.zip" becomes "Rock && Roll",
    // which shows as "Rock & Roll".
    return ToMenuPath(std::filesystem::path(package).stem().string()).replace('&', QStringLiteral("&&"));
}

} // namespace

CChangeSkinMenu::CChangeSkinMenu(QWidget& owner)
    : m_owner(owner)
{
}

std::string CChangeSkinMenu::PackageOfItem(int id) const
{
    const ChangeSkinCommand* command = FindChangeSkinCommand(id);
    // Empty both for an id outside the eight and when FindSkinFile finds the package in none of
    // the folders.
    return command ? FindSkinFile(m_folders.packages, std::string(command->package)) : std::string();
}

int CChangeSkinMenu::MarkShownPackage(const std::string& package)
{
    const std::string shown = FileIdentity(package);
    int item = -1;
    for (const ChangeSkinCommand& command : kChangeSkinCommands) {
        // Files are compared by FileIdentity, so two spellings of one path still match; the loop
        // does not stop, so when several items share the file, the last one's number is returned.
        if (FileIdentity(PackageOfItem(command.id)) == shown)
            item = command.id - ID_SKIN_ORANGE;
    }
    // Only a package that none of the eight claims is remembered, so an extra item is marked only
    // for a package outside the eight.
    m_strShownPackage = item < 0 ? shown : std::string();
    return item;
}

void CChangeSkinMenu::UpdateCheck(QAction& item, int currentSkin) const
{
    // The eight items carry their command's id, the extra ones their path.
    const QVariant target = item.data();
    // Item data tells the kinds apart: ints from Menu for the eight, QStrings from
    // RebuildExtraItems for the extras; separators and the open item carry none and fall to the
    // int branch with 0.
    if (target.typeId() == QMetaType::QString)
        item.setChecked(
            !m_strShownPackage.empty() && FileIdentity(FromMenuPath(target.toString())) == m_strShownPackage);
    else
        item.setChecked(target.toInt() == currentSkin + ID_SKIN_ORANGE);
}

QMenu& CChangeSkinMenu::Menu()
{
    if (m_pSkinMenu)
        return *m_pSkinMenu.Get();
    auto menu = std::make_unique<QMenu>(QString::fromUtf8(kChangeSkinMenuTitle), &m_owner);
    QMenu* made = menu.get();
    m_pSkinMenu.Reset(std::move(menu), made);
    for (const ChangeSkinCommand& command : kChangeSkinCommands) {
        QAction* item = made->addAction(QString::fromUtf8(command.menuText));
        item->setCheckable(true);
        item->setData(command.id);
        connect(item, &QAction::triggered, this, [this, id = command.id] { emit itemChosen(id); });
    }
    RebuildExtraItems();
    // Each time the menu opens, the extras are listed again before the owner re-checks each
    // action, so the checks cover the fresh items too.
    connect(made, &QMenu::aboutToShow, this, [this, made] {
        RebuildExtraItems();
        for (QAction* item : made->actions())
            emit updateItem(*item);
    });
    return *made;
}

void CChangeSkinMenu::RebuildExtraItems()
{
    QMenu& menu = *m_pSkinMenu.Get();
    const QList<QAction*> items = menu.actions();
    // Everything past the first eight actions goes: the separators, the extra items and the open
    // item, which are then added again below.
    for (auto i = static_cast<qsizetype>(std::size(kChangeSkinCommands)); i < items.size(); ++i) {
        menu.removeAction(items[i]);
        // Not deleted at once: the item may be the one whose choice is
        // still being handled further up the call stack.
        items[i]->deleteLater();
    }
    const std::vector<std::string> packages = ListExtraSkinPackages(m_folders.installed);
    // The first separator appears only when there are extras; the open item is always set off by
    // its own separator.
    if (!packages.empty())
        menu.addSeparator();
    for (const std::string& package : packages) {
        QAction* item = menu.addAction(ExtraItemText(package));
        item->setCheckable(true);
        item->setData(ToMenuPath(package));
        connect(item, &QAction::triggered, this, [this, package] { emit packageChosen(package); });
    }
    menu.addSeparator();
    QAction* open = menu.addAction(QString::fromUtf8(kOpenSkinPackageText));
    connect(open, &QAction::triggered, this, [this] { emit openPackageChosen(); });
}
