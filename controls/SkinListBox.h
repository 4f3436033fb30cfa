// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ColorRef.h"
#include "controls/ListRows.h"
#include "controls/OwnedControl.h"
#include "controls/SkinIdentity.h"

#include <QTreeView>
#include <string>

class CSkinScrollBar;
struct ScrollBarFiles;

// A list of numbered rows in the skin's colours, with a skinned scroll bar
// at its right edge in place of the view's own. Each row shows its number
// ("%3s." of its place from 1) in a right-aligned column and its text in a
// second column; selected rows show the selected colours across the whole
// row, and several rows can be selected at once. The view scrolls by whole
// rows, so that one line of the bar is one row. The font is "Arial", 18
// pixels high with characters 10 pixels wide on average.
class CSkinListBox : public QTreeView, public CSkinIdentity {
public:
    explicit CSkinListBox(QWidget* parent = nullptr);
    ~CSkinListBox() override;

    // The colours of the rows; one that is no pixel colour keeps the
    // current one. Set them before CreateSkinScrollBar, which gives the bar
    // the background colour.
    void SetBackColor(COLORREF color);
    void SetForeColor(COLORREF color);
    void SetSelBackColor(COLORREF color);
    void SetSelTextColor(COLORREF color);

    // Makes the scroll bar from the seven files, as a sibling of the list
    // on the list's parent, and places it (PlaceScrollBar).
    void CreateSkinScrollBar(const ScrollBarFiles& paths);
    // Narrows the list by the bar's width and stands the bar in the freed
    // place, as high as the list; the columns take the new width.
    void PlaceScrollBar();

    // Appends a row showing `text` (UTF-8).
    void AddItem(const std::string& text);
    int GetItemCount() const { return m_pRows->rowCount(); }
    // The text of `row` in `column` (the number column first, in a numbered
    // list); empty outside the list.
    QString GetItemText(int row, int column) const;
    // The text of `row` without its number; empty outside the list.
    QString GetRowText(int row) const { return GetItemText(row, m_pRows->TextColumn()); }

    // The bar; null before CreateSkinScrollBar.
    CSkinScrollBar* ScrollBar() const { return m_scroll.Get(); }
    int RowHeight() const { return m_nRowHeight; }

protected:
    CSkinListBox(QWidget* parent, CListRows::Numbering numbering, SelectionMode selection);

    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void resizeEvent(QResizeEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void ApplyColors();
    // The columns' widths for the list's width now. A number column wider
    // than its 35 pixels, once the numbers need it, is taken from the text
    // column.
    void SetColumnWidths();
    int NumberColumnWidth() const;

    CListRows* m_pRows;
    COwnedControl<CSkinScrollBar> m_scroll;
    COLORREF m_clrSelText = MakeColorRef(0xFF, 0xFF, 0xFF);
    COLORREF m_clrSelBack = MakeColorRef(0x00, 0x00, 0x80);
    COLORREF m_clrText = MakeColorRef(0x00, 0x00, 0x00);
    COLORREF m_clrBack = MakeColorRef(0xFF, 0xFF, 0xFF);
    int m_nRowHeight = 0;
    // The characters of the widest row number so far.
    std::size_t m_nNumberChars = 0;
};
