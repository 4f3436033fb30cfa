// SPDX-License-Identifier: GPL-3.0-or-later
#include "skins/WindowArt.h"

#include "skins/KeyedArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The window's shape: the rounded body and the badge standing out of it.
QPainterPath OutlinePath(const WindowOutline& outline, qreal inset = 0)
{
    QPainterPath shape;
    // Shrinking every side by `inset` and taking the same amount off the radius keeps the inner
    // curve concentric with the outer one. For example, radius 12 with inset 3.5 gives 8.5.
    const QRectF body = QRectF(outline.body).adjusted(inset, inset, -inset, -inset);
    shape.addRoundedRect(body, outline.radius - inset, outline.radius - inset);
    // An empty badge rectangle leaves just the rounded body. Otherwise the ellipse is united with
    // the body, so one outline runs round both.
    if (!outline.badge.isEmpty()) {
        QPainterPath badge;
        badge.addEllipse(QRectF(outline.badge).adjusted(inset, inset, -inset, -inset));
        shape = shape.united(badge);
    }
    return shape;
}

// The colour is taken by value, so the caller's colour is left as it was. alpha runs from 0
// (clear) to 1 (opaque).
QColor WithAlpha(QColor colour, qreal alpha)
{
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

// A reflection across the upper part of `rect`, as on glass.
void PaintSheen(QPainter& painter, const QRectF& rect, qreal strength)
{
    // Fades from white at `strength` opacity at the top of `rect` to fully clear at its bottom.
    QLinearGradient sheen(rect.topLeft(), rect.bottomLeft());
    sheen.setColorAt(0, WithAlpha(Qt::white, strength));
    sheen.setColorAt(1, WithAlpha(Qt::white, 0));
    painter.fillRect(rect, sheen);
}

// The round badge: a domed medallion with a rim, the icon's place.
void PaintBadge(QPainter& painter, const SkinTheme& theme, const QRectF& badge)
{
    // The highlight is offset up and to the left by 15% of the width and 20% of the height, with a
    // radius of 70% of the width, so the light seems to come from the upper left. A 40-wide badge
    // centred at (20,20) gets its centre at (14,12) and a radius of 28.
    QRadialGradient dome(badge.center() - QPointF(badge.width() * 0.15, badge.height() * 0.2), badge.width() * 0.7);
    dome.setColorAt(0, theme.titleTop.lighter(135));
    dome.setColorAt(0.6, theme.titleBottom);
    dome.setColorAt(1, theme.bodyBottom);
    painter.setPen(QPen(theme.edge, 2));
    painter.setBrush(dome);
    // The 2-pixel pen on an edge inset by 1 spans exactly the badge's outermost two pixels.
    painter.drawEllipse(badge.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(WithAlpha(theme.edge.lighter(160), 0.8), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(badge.adjusted(4.5, 4.5, -4.5, -4.5));
}

} // namespace

QImage DrawWindowBackground(const SkinTheme& theme, QSize size, const WindowOutline& outline, int titleBottom)
{
    // Gloss adds a stop at 55%, so the body brightens partway down before reaching bodyBottom.
    const bool gloss = theme.finish == Finish::Gloss;
    const QRectF body(outline.body);
    const QPainterPath shape = OutlinePath(outline);
    QImage art = ArtCanvas(size);
    {
        QPainter painter(&art);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QLinearGradient fill(body.topLeft(), body.bottomLeft());
        fill.setColorAt(0, theme.bodyTop);
        if (gloss)
            fill.setColorAt(0.55, theme.bodyBottom.lighter(130));
        fill.setColorAt(1, theme.bodyBottom);
        painter.fillPath(shape, fill);

        // The band spans the full width but is clipped to the shape, so it follows the rounded
        // corners. save/restore drops the clip before the lines below are drawn.
        painter.save();
        painter.setClipPath(shape);
        const QRectF band(0, 0, size.width(), titleBottom);
        // The gradient starts at the body's top, not at 0, so its whole range falls inside the
        // visible band.
        QLinearGradient titleFill(QPointF(0, body.top()), QPointF(0, titleBottom));
        titleFill.setColorAt(0, theme.titleTop);
        titleFill.setColorAt(1, theme.titleBottom);
        painter.fillRect(band, titleFill);
        if (gloss)
            PaintSheen(painter, QRectF(band.left(), body.top(), band.width(), (titleBottom - body.top()) * 0.5), 0.22);
        painter.restore();

        // A light line along the band's last row, stopping half a radius short of each side so it
        // clears the rounded corners.
        painter.setPen(QPen(theme.edge.lighter(140), 1));
        painter.drawLine(QPointF(body.left() + outline.radius / 2.0, titleBottom - 0.5),
            QPointF(body.right() - outline.radius / 2.0, titleBottom - 0.5));
        if (!outline.badge.isEmpty())
            PaintBadge(painter, theme, QRectF(outline.badge));

        // The rims are drawn last, over the fills and the badge, so nothing covers them.
        painter.setBrush(Qt::NoBrush);
        if (gloss) {
            // A second, lighter rim inside the outline gives the edge a bevel.
            painter.setPen(QPen(WithAlpha(theme.edge.lighter(170), 0.7), 1));
            painter.drawPath(OutlinePath(outline, 3.5));
        }
        painter.setPen(QPen(theme.edge, 2));
        // The 2-pixel pen on an outline inset by 1 stays within the shape, as on the badge.
        painter.drawPath(OutlinePath(outline, 1));
    }
    // The smooth rim is laid onto the edge colour: pixels the outline only
    // partly covers darken towards it instead of towards the key colour.
    QImage under(size, QImage::Format_RGB32);
    under.fill(theme.edge);
    return Flatten(art, under, theme.key);
}

void DrawWell(QImage& background, const SkinTheme& theme, const QRect& rect)
{
    QPainter painter(&background);
    // Each rectangle is painted over the one before, working inward. Once the darker one shifted
    // towards the top-left and the well itself are laid down, the light ring is visible only as
    // one line along the right and bottom.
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
    // The half-pixel inset keeps the 1-pixel edge inside `rect`.
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    if (theme.finish == Finish::Gloss) {
        // A lit upper rim and a shaded lower one: the panel stands out.
        const QRectF inner = QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(WithAlpha(Qt::white, 0.18), 1));
        // Both rim lines stop `radius` short of each end, keeping them on the straight part of the
        // rounded edge.
        painter.drawLine(QPointF(inner.left() + radius, inner.top()), QPointF(inner.right() - radius, inner.top()));
        painter.setPen(QPen(WithAlpha(Qt::black, 0.35), 1));
        painter.drawLine(
            QPointF(inner.left() + radius, inner.bottom()), QPointF(inner.right() - radius, inner.bottom()));
    }
}

void DrawDivider(QImage& background, const SkinTheme& theme, const QRect& rect)
{
    QPainter painter(&background);
    painter.fillRect(rect, theme.edge);
    // A rect wider than tall is a horizontal groove with its highlight one pixel below; otherwise
    // the highlight is one pixel to the right, square included. The highlight overlaps the line,
    // so a 100x2 rect keeps the edge colour only on its top row.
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
    // The ring 2 pixels out has dark top and left lines and light bottom and right ones, so the
    // box looks sunken. The light lines are drawn second and take the two corners they share with
    // the dark ones.
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(theme.panel.lighter(150));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    // fieldBorder fills one pixel out, then fieldBack refills the inside, leaving a 1-pixel border
    // ring.
    painter.fillRect(field.adjusted(-1, -1, 1, 1), theme.fieldBorder);
    painter.fillRect(field, theme.fieldBack);
}
