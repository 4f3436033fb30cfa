#include "skins/WindowArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QImage DrawWindowBackground(const SkinTheme& theme, QSize size, int radius, int titleHeight)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(theme.key);
    QPainter painter(&image);

    // The body's outline decides the window's shape, so it is drawn
    // hard-edged: a smoothed edge would mix the key colour into the pixels
    // that stay.
    QPainterPath body;
    body.addRoundedRect(QRectF(0, 0, size.width(), size.height()), radius, radius);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipPath(body);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, theme.bodyTop);
    fill.setColorAt(1, theme.bodyBottom);
    painter.fillRect(image.rect(), fill);
    QLinearGradient titleFill(0, 0, 0, titleHeight);
    titleFill.setColorAt(0, theme.titleTop);
    titleFill.setColorAt(1, theme.titleBottom);
    painter.fillRect(QRect(0, 0, size.width(), titleHeight), titleFill);

    // Inside the shape, smooth lines are safe.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(theme.edge, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(body);
    painter.setPen(QPen(theme.edge.lighter(140), 1));
    painter.drawLine(QPointF(radius / 2.0, titleHeight - 0.5), QPointF(size.width() - radius / 2.0, titleHeight - 0.5));
    return image;
}

void DrawWell(QImage& background, const SkinTheme& theme, const QRect& rect)
{
    QPainter painter(&background);
    painter.fillRect(rect.adjusted(-3, -3, 3, 3), theme.edge.darker(150));
    painter.fillRect(rect.adjusted(-2, -2, 2, 2), theme.edge.lighter(170));
    painter.fillRect(rect.adjusted(-2, -2, 1, 1), theme.edge.darker(130));
    painter.fillRect(rect, theme.well);
}

void DrawPanel(QImage& background, const SkinTheme& theme, const QRect& rect, int radius)
{
    QPainter painter(&background);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, theme.panel.lighter(112));
    fill.setColorAt(1, theme.panel);
    painter.setPen(QPen(theme.edge, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void DrawDivider(QImage& background, const SkinTheme& theme, const QRect& rect)
{
    QPainter painter(&background);
    painter.fillRect(rect, theme.edge);
    const QPoint shade = rect.width() > rect.height() ? QPoint(0, 1) : QPoint(1, 0);
    painter.fillRect(rect.translated(shade), theme.panel.lighter(135));
}

void DrawFieldFrame(QImage& background, const SkinTheme& theme, const QRect& field)
{
    // The innermost ring is the box's own border, which the dialog paints
    // in the skin's border colour; the art only gives it depth around that.
    QPainter painter(&background);
    const QRect outer = field.adjusted(-2, -2, 2, 2);
    painter.setPen(theme.edge);
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(theme.panel.lighter(150));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    painter.fillRect(field.adjusted(-1, -1, 1, 1), theme.fieldBorder);
    painter.fillRect(field, theme.fieldBack);
}
