// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the LISTBOXINFO section.

#include "skin/SkinDialog.h"

#include "base/QtPixelGeometry.h"
#include "controls/SectionEntries.h"
#include "controls/SkinListBox.h"

// Each of the seven fields goes through SkinFile, so a field that leads outside the skin becomes
// an empty path rather than failing the list.
ScrollBarFiles CSkinDialog::SkinFiles(const ScrollBarFiles& fields)
{
    ScrollBarFiles paths;
    paths.track = SkinFile(fields.track);
    paths.up = SkinFile(fields.up);
    paths.upPressed = SkinFile(fields.upPressed);
    paths.down = SkinFile(fields.down);
    paths.downPressed = SkinFile(fields.downPressed);
    paths.thumb = SkinFile(fields.thumb);
    paths.thumbPressed = SkinFile(fields.thumbPressed);
    return paths;
}

void CSkinDialog::LoadListBoxes(CIniFile ini)
{
    for (const NumberedEntry& numbered : ReadNumberedSection(ini, "LISTBOXINFO")) {
        const ListBoxEntry entry = ParseListBoxEntry(numbered.value);
        CSkinListBox* list = m_arrListBoxes.Emplace(this);
        list->setGeometry(QtPixelGeometry::ToWidgetGeometry(entry.rect));
        list->SetBackColor(entry.colors.background);
        list->SetForeColor(entry.colors.text);
        list->SetSelBackColor(entry.colors.selectedBackground);
        list->SetSelTextColor(entry.colors.selectedText);
        list->m_nIndex = numbered.index;
        list->m_strName = entry.name;
        list->CreateSkinScrollBar(SkinFiles(entry.scrollBar));
        // The list's place in m_arrListBoxes, taken just after Emplace (0 for the first), is
        // captured by value, so a double-click reports the same position that ReportReturn uses
        // for Return.
        const int position = m_arrListBoxes.GetSize() - 1;
        connect(list, &QAbstractItemView::doubleClicked, this,
            [this, position](const QModelIndex& row) { OnListRowChosen(position, row.row()); });
        list->show();
    }
}
