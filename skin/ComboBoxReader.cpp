// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the COMBOBOXINFO section.

#include "skin/SkinDialog.h"

#include "controls/SectionEntries.h"
#include "controls/SkinComboButton.h"
#include "controls/SkinComboEdit.h"
#include "controls/SkinComboFrame.h"
#include "controls/SkinComboList.h"
#include "controls/SkinScrollBar.h"
#include "skin/LoadStateImages.h"

namespace {

// The drop-down button's strip is cut with black as its transparent colour,
// whatever the skin's: the combo box never gives it the skin's.
constexpr COLORREF kComboButtonTransparent = MakeColorRef(0x00, 0x00, 0x00);

} // namespace

// Builds one combo box for each numbered entry of the COMBOBOXINFO section, in the section's
// order. Each frame takes its index and name, measures its drop-down button from the button's
// strip file, and lays out its parts in the entry's rectangle. Its button, edit and list are then
// created in that order. The button's four state pictures are cut from the same strip file, and
// only the part within the skin's area is made. The edit takes its colours and accepts input,
// while the list takes its colours and a skinned scroll bar and starts out hidden.
void CSkinDialog::LoadComboBoxes(CIniFile ini)
{
    for (const NumberedEntry& numbered : ReadNumberedSection(ini, "COMBOBOXINFO")) {
        const ComboBoxEntry entry = ParseComboBoxEntry(numbered.value);
        CSkinComboFrame* frame = m_arrComboBoxes.Emplace(this);
        frame->m_nIndex = numbered.index;
        frame->m_strName = entry.name;
        const std::string buttonFile = SkinFile(entry.buttonFile);
        // The button's size is read from its strip before the parts are laid out; the layout gets
        // the rectangle as its left, top, right and bottom edges.
        frame->MeasureButton(buttonFile);
        frame->LayoutParts(entry.rect.x, entry.rect.y, entry.rect.Right(), entry.rect.Bottom());
        frame->show();

        CSkinComboButton& button = frame->CreateButton();
        // The picture is made only where the button's geometry meets SkinArea(); a button wholly
        // outside it gets no pictures.
        button.SetStateImages(LoadStateImages(buttonFile, button.geometry(), SkinArea(), kComboButtonTransparent));
        button.show();

        CSkinComboEdit& edit = frame->CreateEdit();
        edit.SetBackColor(entry.editBackground);
        edit.SetForeColor(entry.editText);
        edit.SetBorderColor(entry.editBorder);
        edit.setEnabled(true);
        edit.show();

        CSkinComboList& list = frame->CreateList();
        list.SetBackColor(entry.list.background);
        list.SetForeColor(entry.list.text);
        list.SetSelBackColor(entry.list.selectedBackground);
        list.SetSelTextColor(entry.list.selectedText);
        list.CreateSkinScrollBar(SkinFiles(entry.scrollBar));
        // The list and its scroll bar start hidden; the dialog's mouse handling closes a shown
        // list once the pointer leaves the combo box.
        list.ScrollBar()->hide();
        list.hide();
    }
}
