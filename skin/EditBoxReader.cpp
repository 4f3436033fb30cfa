// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the EDITBOXINFO section, and the edit boxes' part in the
// window's shape.

#include "skin/SkinDialog.h"

#include "base/QtPixelGeometry.h"
#include "controls/SectionEntries.h"
#include "controls/SkinEdit.h"
#include "skin/painting/SkinPainting.h"

#include <QPainter>

void CSkinDialog::LoadEditBoxes(CIniFile ini)
{
    for (const NumberedEntry& numbered : ReadNumberedSection(ini, "EDITBOXINFO")) {
        const EditBoxEntry entry = ParseEditBoxEntry(numbered.value);
        CSkinEdit* edit = m_arrEditBoxes.Emplace(this);
        edit->setGeometry(QtPixelGeometry::ToQRect(entry.rect));
        edit->m_nIndex = numbered.index;
        edit->m_strName = entry.name;
        edit->SetBackColor(entry.background);
        edit->SetForeColor(entry.text);
        edit->SetBorderColor(entry.border);
        edit->setEnabled(entry.enabled);
        edit->show();
    }
}

QImage CSkinDialog::WithEditBoxFrames(const QImage& background) const
{
    if (m_arrEditBoxes.IsEmpty() || background.isNull() || !IsPixelColor(m_crTransparent))
        return background;
    // The borders lie on the dialog's own surface, outside the boxes; over
    // pixels of the transparent colour they would be cut away with them.
    // Any other colour keeps them in the shape.
    QImage shape = background;
    {
        QPainter painter(&shape);
        const QColor kept = ToQColor(m_crTransparent ^ 1);
        for (const CSkinEdit* edit : m_arrEditBoxes)
            DrawOutline(painter, edit->FrameRect(), kept);
    }
    return shape;
}
