// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/SkinList.h"

#include <QString>
#include <vector>

class CSkinComboFrame;
class CSkinEdit;
class CSkinListBox;

// What the user has put into a skin's controls, kept across a skin switch:
// the texts of the edit boxes and whether each takes input, the texts
// chosen in the combo boxes and the rows of the list boxes, each by its
// position in its list. A new skin with fewer controls of a kind drops what
// the missing ones held; one with more leaves the extra ones as built.
class CSkinControlState {
public:
    // The state of the controls in the lists.
    static CSkinControlState Take(const CSkinList<CSkinEdit>& edits, const CSkinList<CSkinComboFrame>& combos,
        const CSkinList<CSkinListBox>& lists);
    // Writes the state into the controls of a new skin's lists.
    void GiveTo(const CSkinList<CSkinEdit>& edits, const CSkinList<CSkinComboFrame>& combos,
        const CSkinList<CSkinListBox>& lists) const;

private:
    struct EditState {
        QString text;
        bool enabled = true;
    };

    std::vector<EditState> m_edits;
    std::vector<QString> m_comboTexts;
    std::vector<std::vector<QString>> m_listRows;
};
