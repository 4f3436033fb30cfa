// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SkinEdit.h"

#include "base/FocusMark.h"
#include "skin/painting/SkinPainting.h"

#include <QFocusEvent>
#include <QPainter>

CSkinEdit::CSkinEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setFrame(false);
    ApplyColors();
}

void CSkinEdit::SetForeColor(COLORREF color)
{
    if (!IsPixelColor(color))
        return;
    m_clrText = color;
    ApplyColors();
}

void CSkinEdit::SetBackColor(COLORREF color)
{
    if (!IsPixelColor(color))
        return;
    m_clrBack = color;
    ApplyColors();
}

void CSkinEdit::SetBorderColor(COLORREF color)
{
    if (IsPixelColor(color))
        m_clrBorder = color;
}

void CSkinEdit::ApplyColors()
{
    // The same colours enabled or not: a box the user cannot type into
    // still shows what the dialog writes there in the skin's colours.
    QPalette colors = palette();
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        colors.setColor(group, QPalette::Text, ToQColor(m_clrText));
        colors.setColor(group, QPalette::Base, ToQColor(m_clrBack));
    }
    setPalette(colors);
}

QColor CSkinEdit::BorderColor() const
{
    return ToQColor(m_clrBorder);
}

void CSkinEdit::DrawFrame(QPainter& parentPainter) const
{
    // A hidden box shows no border either.
    if (isHidden())
        return;
    DrawOutline(parentPainter, FrameRect(), BorderColor());
}

void CSkinEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (hasFocus() && m_bFocusByKeyboard) {
        QPainter painter(this);
        FocusMark::Paint(painter, rect(), *this);
    }
}

void CSkinEdit::focusInEvent(QFocusEvent* event)
{
    m_bFocusByKeyboard = FocusMark::ShowsAfter(*event, *this, m_bFocusByKeyboard);
    QLineEdit::focusInEvent(event);
}
