// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SkinComboList.h"

#include <QMouseEvent>

CSkinComboList::CSkinComboList(QWidget* parent)
    : CSkinListBox(parent, CListRows::Numbering::Plain, SingleSelection)
{
}

void CSkinComboList::mousePressEvent(QMouseEvent* event)
{
    // A press below the rows chooses nothing: it leaves no row selected.
    if (event->button() == Qt::LeftButton && !indexAt(event->position().toPoint()).isValid())
        clearSelection();
    CSkinListBox::mousePressEvent(event);
}

void CSkinComboList::mouseReleaseEvent(QMouseEvent* event)
{
    CSkinListBox::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndexList rows = selectionModel()->selectedRows();
    // Last: the report closes the list.
    emit chosen(rows.isEmpty() ? QString() : GetItemText(rows.first().row(), 0));
}
