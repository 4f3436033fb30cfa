// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/OwnedControl.h"
#include "skin/description/SkinFiles.h"

#include <QMenu>
#include <QObject>
#include <string>

class QAction;
class QWidget;

// The Change Skin menu: an item for each of the eight skins that come with
// skinview, one for each package installed in the users' and the system's
// skin folders (read again each time the menu shows), and one that asks for
// any package file. It knows where the packages lie and which package file
// is shown when that is none of the eight; its owner keeps which of the
// eight is, and acts on the choices it reports.
class CChangeSkinMenu : public QObject {
    Q_OBJECT
public:
    // The menu, once made, is a popup of `owner`.
    explicit CChangeSkinMenu(QWidget& owner);

    void SetFolders(SkinPackageFolders folders) { m_folders = std::move(folders); }
    // The package of the item with command id `id`; "" (which no package
    // opens at) when it has none or no folder holds it.
    std::string PackageOfItem(int id) const;

    // The package file `package` is shown: the number (0 to 7) of the item
    // of the eight whose package it is, or -1 when it is none of theirs;
    // then the extra item of that file, if there is one, is marked.
    int MarkShownPackage(const std::string& package);
    // One of the eight is shown: no extra item is marked.
    void ForgetShownPackage() { m_strShownPackage.clear(); }
    // Checks `item` when it is the item of the skin shown: one of the eight
    // by `currentSkin` (its number), an extra one by the package file
    // marked.
    void UpdateCheck(QAction& item, int currentSkin) const;

    // Made the first time it is asked for.
    QMenu& Menu();

signals:
    void itemChosen(int id);
    void packageChosen(const std::string& package);
    void openPackageChosen();
    // Before the menu shows, once for each of its items: the owner checks
    // the items through UpdateCheck.
    void updateItem(QAction& item);

private:
    // Everything below the eight items is made anew each time the menu
    // shows: a skin copied into a skin folder while skinview runs appears
    // at once.
    void RebuildExtraItems();

    QWidget& m_owner;
    SkinPackageFolders m_folders;
    // The canonical path of the package file shown when it is none of the
    // eight items' packages; empty otherwise.
    std::string m_strShownPackage;
    COwnedControl<QMenu> m_pSkinMenu;
};
