// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "res/Resource.h"

#include <string_view>

// One item of the Change Skin menu: its command, its text and the skin
// package it switches to.
struct ChangeSkinCommand {
    int id;
    std::string_view menuText;
    std::string_view package;
};

// The items of menu 130 in their order; item i has the id ID_SKIN_ORANGE + i.
inline constexpr ChangeSkinCommand kChangeSkinCommands[] = {
    { ID_SKIN_ORANGE, "&Orange", "Orange.zip" },
    { ID_SKIN_BLACK, "&Black", "Black.zip" },
    { ID_SKIN_PURPLE, "&Purple", "Purple.zip" },
    { ID_SKIN_BLUE, "Bl&ue", "Blue.zip" },
    { ID_SKIN_RED, "&Red", "Red.zip" },
    { ID_SKIN_GRAY, "&Gray", "Gray.zip" },
    { ID_SKIN_PINK, "P&ink", "Pink.zip" },
    { ID_SKIN_DELUXE, "&Deluxe", "Deluxe.zip" },
};

// The title of the menu that holds the items.
inline constexpr std::string_view kChangeSkinMenuTitle = "&Change Skin";

// The item below the packages that asks for any package file, and what
// its file dialog lists.
inline constexpr std::string_view kOpenSkinPackageText = "Open Skin Package\xE2\x80\xA6";
inline constexpr std::string_view kSkinPackageFilter = "Skin Packages (*.zip, *.skn)|*.zip;*.skn||";

// The package shown at start-up; it holds the purple skin.
inline constexpr std::string_view kDefaultSkinPackage = "Purple.skn";

// The command with id `id`; null for an id outside the Change Skin range.
const ChangeSkinCommand* FindChangeSkinCommand(int id);

// The item whose skin the package file `fileName` shows, its letter case
// aside; -1 for a package of no item.
int ChangeSkinItemOfPackage(std::string_view fileName);
