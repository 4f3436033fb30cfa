// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ListRows.h"

#include "controls/ListLayout.h"

void CListRows::Append(QString text)
{
    const int row = static_cast<int>(m_rows.size());
    beginInsertRows(QModelIndex(), row, row);
    m_rows.push_back(std::move(text));
    endInsertRows();
}

int CListRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CListRows::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : TextColumn() + 1;
}

QVariant CListRows::data(const QModelIndex& index, int role) const
{
    if ((role != Qt::DisplayRole && role != Qt::AccessibleTextRole) || !index.isValid() || index.row() >= rowCount())
        return {};
    const QString& text = m_rows[static_cast<std::size_t>(index.row())];
    // Rows are only ever appended, so a row's number is its place: it is
    // made when shown rather than kept for every row.
    if (index.column() < TextColumn()) {
        const QString number = QString::fromStdString(RowNumberText(index.row()));
        // A screen reader that reads a row by its first cell hears all of it.
        return role == Qt::AccessibleTextRole ? number + QLatin1Char(' ') + text : number;
    }
    return text;
}
