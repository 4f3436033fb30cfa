// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/OwnedControl.h"
#include "controls/SkinWidget.h"

#include <QRect>
#include <string>

class CSkinComboButton;
class CSkinComboEdit;
class CSkinComboList;

// A drop-down combo box made of four siblings on the dialog: this frame,
// which lays out and owns the other three, an edit part showing the chosen
// text, a drop-down button and a list with its skinned scroll bar. The
// button opens and closes the list; a click in the list puts the chosen
// row's text into the edit part (or empties it, when the click chose no
// row) and closes the list. While open, the list lies above the controls
// it covers, framed in the edit part's border colour.
//
// The frame draws the borders of the edit part and the open list around
// them; it lets the mouse through to whatever lies beneath.
class CSkinComboFrame : public CSkinWidget {
public:
    explicit CSkinComboFrame(QWidget* parent = nullptr);
    ~CSkinComboFrame() override;

    // Takes the size of one frame of the drop-down button's strip in the
    // bitmap at `path`; zero when it cannot be loaded.
    void MeasureButton(const std::string& path);
    // Lays out the parts for the skin rectangle with the edges given (see
    // ComboLayout) and covers them, with their borders.
    void LayoutParts(int x1, int y1, int x2, int y2);

    // Make the parts at their places, as siblings of the frame, and join
    // them to it; each replaces any part of its kind made before.
    CSkinComboButton& CreateButton();
    CSkinComboEdit& CreateEdit();
    CSkinComboList& CreateList();

    // Opens a closed list, closes an open one.
    void ToggleList();
    // Appends a row to the list.
    void AddString(const std::string& text);
    // Puts `text` into the edit part and closes the list.
    void OnItemChosen(const QString& text);

    bool IsListShown() const { return !m_bListHidden; }
    CSkinComboButton* Button() const { return m_pComboButton.Get(); }
    CSkinComboEdit* Edit() const { return m_pComboEdit.Get(); }
    CSkinComboList* List() const { return m_pComboList.Get(); }

    // The parts' places in the dialog; `m_rcWhole` covers all three.
    QRect m_rcButton;
    QRect m_rcEdit;
    QRect m_rcList;
    QRect m_rcWhole;
    int m_cxButton = 0;
    int m_cyButton = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Up and Down in the edit part choose the row above or below the one
    // shown.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    COwnedControl<CSkinComboList> m_pComboList;
    COwnedControl<CSkinComboButton> m_pComboButton;
    COwnedControl<CSkinComboEdit> m_pComboEdit;
    bool m_bListHidden = true;
};
