// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ColorRef.h"
#include "controls/SkinIdentity.h"

#include <QLineEdit>

class QPainter;

// A one-line edit box in the colours of the skin: its text and background,
// and a one-pixel border just outside it. A child widget cannot draw
// outside itself, so the border goes on the parent's surface: the parent
// calls DrawFrame from its own painting. The keyboard's focus shows as the
// focus mark inside the box when it came by Tab.
class CSkinEdit : public QLineEdit, public CSkinIdentity {
public:
    explicit CSkinEdit(QWidget* parent = nullptr);

    // None of the setters repaints. A colour that is no pixel colour (an
    // empty colour field) keeps the current one.
    void SetForeColor(COLORREF color);
    void SetBackColor(COLORREF color);
    void SetBorderColor(COLORREF color);

    // The one-pixel outline around the box, in the border colour, painted
    // by `parentPainter` on the parent's surface; nothing while the box is
    // hidden.
    void DrawFrame(QPainter& parentPainter) const;
    QColor BorderColor() const;
    // The outline's rectangle in the parent's coordinates.
    QRect FrameRect() const { return geometry().adjusted(-1, -1, 1, 1); }

protected:
    // Over the text, the focus mark while the focus came by the keyboard
    // (see FocusMark); a click shows the caret alone, as edit boxes do.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void ApplyColors();

    bool m_bFocusByKeyboard = false;

    COLORREF m_clrText = MakeColorRef(0x00, 0x00, 0x00);
    COLORREF m_clrBack = MakeColorRef(0x98, 0xE4, 0xE7);
    COLORREF m_clrBorder = MakeColorRef(0xFF, 0xFF, 0xFF);
};
