// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/description/ChangeSkinCommands.h"

#include "base/AsciiText.h"

#include <iterator>

// Relies on the ids being consecutive in table order: ID_SKIN_ORANGE + 3 gives item 3, the Blue
// entry, and an id below ID_SKIN_ORANGE gives a negative item and null.
const ChangeSkinCommand* FindChangeSkinCommand(int id)
{
    const int item = id - ID_SKIN_ORANGE;
    if (item < 0 || item >= static_cast<int>(std::size(kChangeSkinCommands)))
        return nullptr;
    return &kChangeSkinCommands[item];
}

int ChangeSkinItemOfPackage(std::string_view fileName)
{
    // The start-up package is in no table entry, so it is mapped to the item of ID_SKIN_PURPLE by
    // hand.
    if (EqualsIgnoringCase(fileName, kDefaultSkinPackage))
        return ID_SKIN_PURPLE - ID_SKIN_ORANGE;
    for (int item = 0; item < static_cast<int>(std::size(kChangeSkinCommands)); ++item) {
        if (EqualsIgnoringCase(fileName, kChangeSkinCommands[item].package))
            return item;
    }
    return -1;
}
