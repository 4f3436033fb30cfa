// SPDX-License-Identifier: GPL-3.0-or-later
#include "skins/ButtonArt.h"

#include "skins/Glyphs.h"
#include "skins/KeyedArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <functional>

namespace {

// The order of `kStates` is the order of the frames in a strip: frame i lies at x = i × frame
// width.
enum class State { Normal, Hover, Down, Disabled };
constexpr std::array kStates { State::Normal, State::Hover, State::Down, State::Disabled };

// How a face looks in one state.
struct FaceLook {
    QColor top;
    QColor bottom;
    QColor edge;
    QColor glyph;
    float shine = 0; // alpha of the highlight along the top edge
    QPointF press; // the pictogram's shift when pressed in
};

// A straight per-channel blend, ignoring the inputs' alpha: t = 0 gives `a`, t = 1 gives `b`.
// Mixing a red of 1.0 with 0.0 at t = 0.6 gives 0.4.
QColor Mixed(const QColor& a, const QColor& b, float t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t);
}

// `danger` matters only for Hover, where the close button takes the danger colours and a white
// glyph. Down puts the darker bottom colour on top, so its gradient runs the other way, with no
// shine.
FaceLook Look(const SkinTheme& theme, State state, bool danger)
{
    switch (state) {
    case State::Normal:
        return { theme.faceTop, theme.faceBottom, theme.faceEdge, theme.glyph, 0.35f, {} };
    case State::Hover:
        if (danger)
            return { theme.danger.lighter(125), theme.danger.darker(115), theme.faceEdge, Qt::white, 0.4f, {} };
        return { theme.faceTop.lighter(118), theme.faceBottom.lighter(122), theme.glow, theme.glyph, 0.5f, {} };
    case State::Down:
        return { theme.faceBottom.darker(130), theme.faceTop.darker(110), theme.faceEdge, theme.glyph, 0.0f,
            { 0.8, 0.8 } };
    case State::Disabled: {
        // The disabled face is the face bottom taken 60% of the way to the panel colour, then 25%
        // toward grey. This dulls it whatever the theme's colours.
        const QColor grey = Mixed(theme.faceBottom, theme.panel, 0.6f);
        const QColor face = Mixed(grey, Qt::gray, 0.25f);
        return { face.lighter(105), face, Mixed(theme.faceEdge, theme.panel, 0.4f), Mixed(theme.glyph, grey, 0.6f),
            0.1f, {} };
    }
    }
    // Reached only by a value outside the enumeration. It gives default colours and no shine.
    return {};
}

// The strip of the four frames `drawFrame` draws, each laid onto `under`.
QImage Strip(const QImage& under, const QColor& key, const std::function<void(QPainter&, State)>& drawFrame)
{
    const QSize frame = under.size();
    // RGB32 keeps the strip opaque. Every frame is the size of `under`, so the strip is four of
    // them wide.
    QImage strip(frame.width() * 4, frame.height(), QImage::Format_RGB32);
    QPainter stripPainter(&strip);
    for (std::size_t i = 0; i < kStates.size(); ++i) {
        QImage art = ArtCanvas(frame);
        {
            QPainter painter(&art);
            painter.setRenderHint(QPainter::Antialiasing, true);
            drawFrame(painter, kStates[i]);
        }
        // The Down frame, i = 2, lands at x = 2 × frame width.
        stripPainter.drawImage(static_cast<int>(i) * frame.width(), 0, Flatten(art, under, key));
    }
    return strip;
}

// A glassy reflection over the upper half of a face: a glossy finish.
void PaintGloss(QPainter& painter, const QRectF& rect, qreal radius, State state)
{
    if (state == State::Disabled)
        return;
    // The sheen keeps 1.5 pixels clear of the left, top and right edges and stops halfway down.
    // For a face spanning y 0.5 to 29.5, it covers y 2.0 to 15.0.
    const QRectF upper = rect.adjusted(1.5, 1.5, -1.5, -rect.height() * 0.5);
    QLinearGradient sheen(upper.topLeft(), upper.bottomLeft());
    QColor top = Qt::white;
    // A pressed face reflects less light than a raised one.
    top.setAlphaF(state == State::Down ? 0.12f : 0.42f);
    QColor bottom = Qt::white;
    bottom.setAlphaF(0.06f);
    sheen.setColorAt(0, top);
    sheen.setColorAt(1, bottom);
    QPainterPath glass;
    // The smaller radius keeps the gloss's corners inside the face's rounded corners.
    glass.addRoundedRect(upper, radius * 0.8, radius * 0.8);
    painter.fillPath(glass, sheen);
}

void PaintFace(QPainter& painter, const QRectF& rect, qreal radius, const FaceLook& look)
{
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, look.top);
    fill.setColorAt(1, look.bottom);
    // A 1-pixel pen on a rectangle inset by half a pixel lands the edge on whole pixels.
    painter.setPen(QPen(look.edge, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(rect, radius, radius);
    if (look.shine > 0) {
        QColor shine = Qt::white;
        shine.setAlphaF(look.shine);
        painter.setPen(QPen(shine, 1));
        // The shine runs one pixel below the top edge. It stops a radius short of each side, so it
        // does not cross the rounded corners.
        painter.drawLine(QPointF(rect.left() + radius, rect.top() + 1), QPointF(rect.right() - radius, rect.top() + 1));
    }
}

} // namespace

QImage DrawButtonStrip(const SkinTheme& theme, const SkinControl& button, const QImage& under)
{
    // The half-pixel inset keeps the 1-pixel outline inside the frame.
    const QRectF face = QRectF(QPointF(0, 0), QSizeF(under.size())).adjusted(0.5, 0.5, -0.5, -0.5);
    // For a 22 × 22 title button, the face is 21 pixels across, giving a radius of 4.62.
    const qreal radius = std::min(face.width(), face.height()) * 0.22;
    // Only the close button uses the danger colours on hover.
    const bool danger = button.glyph == Glyph::Close;
    return Strip(under, theme.key, [&](QPainter& painter, State state) {
        const FaceLook look = Look(theme, state, danger);
        PaintFace(painter, face, radius, look);
        if (theme.finish == Finish::Gloss)
            PaintGloss(painter, face, radius, state);
        // In the Down state the pictogram shifts by 0.8 pixel right and down, so it seems pressed
        // in.
        PaintGlyph(painter, button.glyph, button.face, face.translated(look.press), look.glyph);
    });
}

QImage DrawDropDownStrip(const SkinTheme& theme, QSize frame)
{
    // The drop-down stands on no background picture, so a plain panel-coloured frame serves as its
    // underlay.
    QImage under(frame, QImage::Format_RGB32);
    under.fill(theme.panel);
    const QRectF face = QRectF(QPointF(0, 0), QSizeF(frame)).adjusted(0.5, 0.5, -0.5, -0.5);
    return Strip(under, Qt::black, [&](QPainter& painter, State state) {
        const FaceLook look = Look(theme, state, false);
        // Square corners: the strip is drawn whole, with nothing left out.
        painter.fillRect(QRectF(QPointF(0, 0), QSizeF(frame)), look.edge);
        PaintFace(painter, face, 0, look);
        const QPointF c = face.center() + look.press;
        // The chevron is 2w wide and w tall, centred on the face. A frame 20 pixels wide gives a
        // face of 19 and w = 3.8.
        const qreal w = face.width() * 0.2;
        painter.setPen(QPen(look.glyph, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF chevron[] = { c + QPointF(-w, -w / 2), c + QPointF(0, w / 2), c + QPointF(w, -w / 2) };
        painter.drawPolyline(chevron, 3);
    });
}
