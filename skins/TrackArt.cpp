// SPDX-License-Identifier: GPL-3.0-or-later
#include "skins/TrackArt.h"

#include "skins/KeyedArt.h"
#include "skins/SkinLayout.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// An opaque single-colour image. Arrow and BarThumb finish their art against one of the same size,
// and Track draws its groove straight onto one.
QImage Solid(QSize size, const QColor& color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A round knob the size of `under`, shaded top to bottom from `top` to `bottom`. DrawSlider calls
// it twice with different colours, once for the resting thumb and once for the dragged one. The
// knob is then passed to Flatten with the key colour and `under`.
QImage Thumb(const SkinTheme& theme, const QImage& under, const QColor& top, const QColor& bottom)
{
    QImage art = ArtCanvas(under.size());
    {
        QPainter painter(&art);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The half-pixel inset puts the 1-pixel outline on pixel centres, so the stroke stays
        // inside the image.
        const QRectF knob = QRectF(QPointF(0, 0), QSizeF(under.size())).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient fill(knob.topLeft(), knob.bottomLeft());
        fill.setColorAt(0, top);
        fill.setColorAt(1, bottom);
        painter.setPen(QPen(theme.faceEdge, 1));
        painter.setBrush(fill);
        painter.drawEllipse(knob);
    }
    return Flatten(art, under, theme.key);
}

// An arrow button of the scroll bar, pointing up or down.
QImage Arrow(const SkinTheme& theme, bool up, bool pressed)
{
    QImage art = ArtCanvas(art::kScrollArrow);
    {
        QPainter painter(&art);
        const QRectF face = QRectF(QPointF(0, 0), QSizeF(art::kScrollArrow)).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient fill(face.topLeft(), face.bottomLeft());
        // Pressed swaps the gradient's ends and darkens them, so the face reads as pushed in.
        // darker(120) divides the value by 1.2, so a value of 240 becomes 200.
        fill.setColorAt(0, pressed ? theme.faceBottom.darker(120) : theme.faceTop);
        fill.setColorAt(1, pressed ? theme.faceTop.darker(110) : theme.faceBottom);
        painter.setPen(QPen(theme.faceEdge, 1));
        painter.setBrush(fill);
        painter.drawRect(face);
        // Antialiasing is turned on only after the box is drawn, so the box keeps sharp edges and
        // only the chevron is smoothed.
        painter.setRenderHint(QPainter::Antialiasing, true);
        // When pressed, the chevron moves half a pixel down and right with the sunken face.
        const QPointF c = face.center() + (pressed ? QPointF(0.5, 0.5) : QPointF());
        // d flips the chevron. For up, d = -1: both ends sit at c.y + 2 and the middle point at
        // c.y - 2, making a V that points up. Down mirrors it.
        const qreal d = up ? -1 : 1;
        const QPointF points[] = { c + QPointF(-4, -2 * d), c + QPointF(0, 2 * d), c + QPointF(4, -2 * d) };
        painter.setPen(QPen(pressed ? Qt::white : theme.glyph, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(points, 3);
    }
    // The art is finished against a plain fieldBack image, the background colour of the list the
    // bar belongs to.
    return Opaque(art, Solid(art::kScrollArrow, theme.fieldBack));
}

QImage BarThumb(const SkinTheme& theme, bool pressed)
{
    QImage art = ArtCanvas(art::kScrollThumb);
    {
        QPainter painter(&art);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The 1.5 horizontal inset leaves a clear pixel beside each side of the outline. The
        // gradient runs left to right, across the thumb.
        const QRectF face = QRectF(QPointF(0, 0), QSizeF(art::kScrollThumb)).adjusted(1.5, 0.5, -1.5, -0.5);
        QLinearGradient fill(face.topLeft(), face.topRight());
        fill.setColorAt(0, pressed ? theme.glow : theme.faceTop);
        fill.setColorAt(1, pressed ? theme.faceTop : theme.faceBottom);
        painter.setPen(QPen(theme.faceEdge, 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(face, 4, 4);
        // Grip lines across the middle.
        painter.setPen(QPen(theme.faceEdge, 1));
        // Three grip lines: one at the centre and one 3 pixels above and below it, each stopping
        // 3.5 short of the face's sides.
        for (int i = -1; i <= 1; ++i) {
            const qreal y = face.center().y() + 3 * i;
            painter.drawLine(QPointF(face.left() + 3.5, y), QPointF(face.right() - 3.5, y));
        }
    }
    return Opaque(art, Solid(art::kScrollThumb, theme.fieldBack));
}

QImage Track(const SkinTheme& theme)
{
    // Drawn opaque, with no key colour. The horizontal groove is darker at both sides (value
    // divided by 1.3) and lighter in the middle (value times 1.4).
    QImage track = Solid(art::kScrollTrack, theme.fieldBack);
    QPainter painter(&track);
    QLinearGradient groove(0, 0, art::kScrollTrack.width(), 0);
    groove.setColorAt(0, theme.fieldBack.darker(130));
    groove.setColorAt(0.5, theme.fieldBack.lighter(140));
    groove.setColorAt(1, theme.fieldBack.darker(130));
    painter.fillRect(track.rect(), groove);
    return track;
}

} // namespace

SliderArt DrawSlider(const SkinTheme& theme, const QImage& under)
{
    // Centres the channel vertically in `under`. For example, under 20 high and a channel 6 high
    // give y = 7, and that strip of `under` is what the channel art is finished against.
    const QRect channelRect(QPoint(0, (under.height() - art::kSliderChannel.height()) / 2), art::kSliderChannel);
    QImage channelArt = ArtCanvas(art::kSliderChannel);
    {
        QPainter painter(&channelArt);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QLinearGradient fill(0, 0, 0, art::kSliderChannel.height());
        fill.setColorAt(0, theme.glow);
        fill.setColorAt(1, theme.selectedBack);
        painter.setPen(QPen(theme.faceEdge, 1));
        painter.setBrush(fill);
        // A radius of half the height gives fully round ends.
        const qreal r = art::kSliderChannel.height() / 2.0;
        painter.drawRoundedRect(QRectF(channelArt.rect()).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
    }
    // Both thumbs use the top-left slice of `under`, at the thumb's size, as their backdrop.
    const QImage thumbUnder = under.copy(QRect(QPoint(0, 0), art::kSliderThumb));
    return {
        Opaque(channelArt, under.copy(channelRect)),
        Thumb(theme, thumbUnder, theme.faceTop.lighter(120), theme.faceBottom),
        Thumb(theme, thumbUnder, theme.glow, theme.faceTop),
    };
}

ScrollBarArt DrawScrollBar(const SkinTheme& theme)
{
    // The initialiser order must match ScrollBarArt's field order: track, up, up pressed, down,
    // down pressed, thumb, thumb pressed.
    return {
        Track(theme),
        Arrow(theme, true, false),
        Arrow(theme, true, true),
        Arrow(theme, false, false),
        Arrow(theme, false, true),
        BarThumb(theme, false),
        BarThumb(theme, true),
    };
}
