// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

// The rows of a skinned list: one text each, appended only. A numbered
// list shows each row's number in a first column of its own.
class CListRows : public QAbstractTableModel {
public:
    enum class Numbering { Numbered, Plain };

    explicit CListRows(Numbering numbering, QObject* parent = nullptr)
        : QAbstractTableModel(parent)
        , m_numbering(numbering)
    {
    }

    void Append(QString text);
    // The column that holds the rows' texts.
    int TextColumn() const { return m_numbering == Numbering::Numbered ? 1 : 0; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    Numbering m_numbering;
    std::vector<QString> m_rows;
};
