#include "skin/SkinControlState.h"

#include "controls/SkinComboEdit.h"
#include "controls/SkinComboFrame.h"
#include "controls/SkinEdit.h"
#include "controls/SkinListBox.h"
#include "skin/SkinDialog.h"

#include <algorithm>

CSkinControlState CSkinControlState::Take(const CSkinDialog& dialog)
{
    CSkinControlState state;
    for (const CSkinEdit* edit : dialog.m_arrEditBoxes)
        state.m_edits.push_back({ edit->text(), edit->isEnabled() });
    for (const CSkinComboFrame* combo : dialog.m_arrComboBoxes)
        state.m_comboTexts.push_back(combo->Edit() ? combo->Edit()->text() : QString());
    for (const CSkinListBox* list : dialog.m_arrListBoxes) {
        std::vector<QString>& rows = state.m_listRows.emplace_back();
        for (int row = 0; row < list->GetItemCount(); ++row)
            rows.push_back(list->GetRowText(row));
    }
    return state;
}

void CSkinControlState::GiveTo(CSkinDialog& dialog) const
{
    const int edits = std::min(dialog.m_arrEditBoxes.GetSize(), static_cast<int>(m_edits.size()));
    for (int i = 0; i < edits; ++i) {
        CSkinEdit* edit = dialog.m_arrEditBoxes.GetAt(i);
        const EditState& kept = m_edits[static_cast<std::size_t>(i)];
        edit->setText(kept.text);
        edit->setEnabled(kept.enabled);
    }
    const int combos = std::min(dialog.m_arrComboBoxes.GetSize(), static_cast<int>(m_comboTexts.size()));
    for (int i = 0; i < combos; ++i) {
        if (CSkinComboEdit* edit = dialog.m_arrComboBoxes.GetAt(i)->Edit())
            edit->setText(m_comboTexts[static_cast<std::size_t>(i)]);
    }
    const int lists = std::min(dialog.m_arrListBoxes.GetSize(), static_cast<int>(m_listRows.size()));
    for (int i = 0; i < lists; ++i) {
        CSkinListBox* list = dialog.m_arrListBoxes.GetAt(i);
        for (const QString& row : m_listRows[static_cast<std::size_t>(i)])
            list->AddItem(row.toStdString());
    }
}
