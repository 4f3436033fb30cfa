/*
 * Finds a Change Skin command's entry by its offset from ID_SKIN_ORANGE; null for ids outside the
 * table.
 */
#include "skin/ChangeSkinCommands.h"

#include <iterator>

const ChangeSkinCommand* FindChangeSkinCommand(int id)
{
    const int item = id - ID_SKIN_ORANGE;
    if (item < 0 || item >= static_cast<int>(std::size(kChangeSkinCommands)))
        return nullptr;
    return &kChangeSkinCommands[item];
}
