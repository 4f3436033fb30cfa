// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/SkinControlState.h"

#include "controls/SkinComboEdit.h"
#include "controls/SkinComboFrame.h"
#include "controls/SkinEdit.h"
#include "controls/SkinListBox.h"

#include <algorithm>

// One entry is made for each control, in list order, so GiveTo can match the controls by position.
CSkinControlState CSkinControlState::Take(
    const CSkinList<CSkinEdit>& edits, const CSkinList<CSkinComboFrame>& combos, const CSkinList<CSkinListBox>& lists)
{
    CSkinControlState state;
    for (const CSkinEdit* edit : edits)
        state.m_edits.push_back({ edit->text(), edit->isEnabled() });
    for (const CSkinComboFrame* combo : combos)
        state.m_comboTexts.push_back(combo->Edit() ? combo->Edit()->text() : QString());
    for (const CSkinListBox* list : lists) {
        // A list with no rows still gets an empty entry for its position.
        std::vector<QString>& rows = state.m_listRows.emplace_back();
        for (int row = 0; row < list->GetItemCount(); ++row)
            rows.push_back(list->GetRowText(row));
    }
    return state;
}

void CSkinControlState::GiveTo(const CSkinList<CSkinEdit>& edits, const CSkinList<CSkinComboFrame>& combos,
    const CSkinList<CSkinListBox>& lists) const
{
    // Only the positions present in both the kept state and the new skin are written; for example,
    // 3 kept boxes and 2 new ones write 2.
    const int editCount = std::min(edits.GetSize(), static_cast<int>(m_edits.size()));
    for (int i = 0; i < editCount; ++i) {
        CSkinEdit* edit = edits.GetAt(i);
        const EditState& kept = m_edits[static_cast<std::size_t>(i)];
        edit->setText(kept.text);
        edit->setEnabled(kept.enabled);
    }
    const int comboCount = std::min(combos.GetSize(), static_cast<int>(m_comboTexts.size()));
    for (int i = 0; i < comboCount; ++i) {
        // A combo box without an edit is skipped, and its kept text is dropped.
        if (CSkinComboEdit* edit = combos.GetAt(i)->Edit())
            edit->setText(m_comboTexts[static_cast<std::size_t>(i)]);
    }
    const int listCount = std::min(lists.GetSize(), static_cast<int>(m_listRows.size()));
    for (int i = 0; i < listCount; ++i) {
        CSkinListBox* list = lists.GetAt(i);
        // The kept rows are appended after whatever rows the new list already holds, converted to
        // UTF-8.
        for (const QString& row : m_listRows[static_cast<std::size_t>(i)])
            list->AddItem(row.toStdString());
    }
}
