// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/SkinListBox.h"

// The list part of a combo box: a skinned list with one column of plain
// texts, no numbers, and one row selected at a time. A click in it reports
// the text of the selected row, or "" when the click selected none.
class CSkinComboList : public CSkinListBox {
    Q_OBJECT
public:
    explicit CSkinComboList(QWidget* parent = nullptr);

signals:
    void chosen(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
