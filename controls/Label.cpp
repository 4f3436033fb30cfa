// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Label.h"

#include "controls/LabelText.h"
#include "controls/SkinText.h"
#include "skin/painting/SkinPainting.h"

#include <QPainter>

CLabel::CLabel(QWidget* parent, QPixmap beneath)
    : CSkinWidget(parent, std::move(beneath))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_fontText.setWeight(QFont::Normal);
}

void CLabel::SetCaptionColor(COLORREF color)
{
    if (IsPixelColor(color))
        m_clrText = color;
}

void CLabel::SetFaceName(const std::string& face)
{
    m_fontText.setFamily(SkinText(LabelFaceName(face)));
}

void CLabel::SetPointSize(int points)
{
    if (const std::optional<int> pixels = LabelFontPixels(points))
        m_fontText.setPixelSize(*pixels);
}

void CLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, Beneath());
    painter.setFont(m_fontText);
    painter.setPen(ToQColor(m_clrText));
    // An ampersand marks the next character as a mnemonic, as in the
    // dialogs that skins were made for: "&&" shows one ampersand.
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, SkinText(LabelLines(m_strCaption)));
}
