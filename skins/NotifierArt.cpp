// SPDX-License-Identifier: GPL-3.0-or-later
#include "skins/NotifierArt.h"

#include "skins/WindowArt.h"

#include <QFont>
#include <QPainter>

QImage DrawNotifierBackground(const SkinTheme& theme, const NotifierLayout& layout)
{
    // The whole image is the popup's rounded body, with no badge.
    const WindowOutline outline { QRect(QPoint(0, 0), layout.size), layout.radius, {} };
    QImage image = DrawWindowBackground(theme, layout.size, outline, layout.titleHeight);
    DrawWell(image, theme, layout.panel);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font("Liberation Sans");
    // A band 30 high gets bold text 15 pixels high.
    font.setPixelSize(layout.titleHeight / 2);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(theme.text);
    // The title starts just past the corner's curve and stops short of the close button by the
    // radius.
    const QRect title(layout.radius / 2 + 6, 0, layout.closeButton.rect.left() - layout.radius, layout.titleHeight);
    painter.drawText(title, Qt::AlignVCenter | Qt::AlignLeft, layout.title);
    return image;
}
