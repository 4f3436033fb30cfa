// SPDX-License-Identifier: GPL-3.0-or-later
#include "skins/Glyphs.h"

#include <QFont>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// The pictograms are designed on a 24 x 24 grid.
constexpr qreal kGrid = 24;

QPolygonF Points(std::initializer_list<QPointF> points)
{
    // Copies the brace list into a polygon that QPainter and QPainterPath accept.
    return QPolygonF(QList<QPointF>(points));
}

// Coordinates and `width` are in units of the 24-unit grid. PaintGlyph's scaling sizes both the
// path and the pen. No brush is set, so an open polyline is drawn as a line and never filled.
void Stroke(QPainter& p, const QColor& color, qreal width, std::initializer_list<QPointF> points)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(Points(points));
}

// Used for the solid shapes. Those that are not paths go through FillPolygon.
void Fill(QPainter& p, const QColor& color, const QPainterPath& path)
{
    p.setPen(Qt::NoPen);
    p.fillPath(path, color);
}

void FillPolygon(QPainter& p, const QColor& color, std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(Points(points));
    // Closing the subpath joins the last point back to the first, so callers list each corner
    // once.
    path.closeSubpath();
    Fill(p, color, path);
}

// A lens ring of radius 6 centred at (10, 10), with a thicker handle running from near its
// lower-right edge to the corner. The minus bar is always drawn; the vertical bar that makes it a
// plus only for zoom in.
void Magnifier(QPainter& p, const QColor& color, bool plus)
{
    p.setPen(QPen(color, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10, 10), 6, 6);
    Stroke(p, color, 3.2, { { 14.6, 14.6 }, { 20, 20 } });
    Stroke(p, color, 2, { { 7, 10 }, { 13, 10 } });
    if (plus)
        Stroke(p, color, 2, { { 10, 7 }, { 10, 13 } });
}

// The back panel with its tab is drawn first. The front panel below it is wider at the top right
// (21.5) than at the bottom right (19.5), which gives the open-folder slant.
void Folder(QPainter& p, const QColor& color)
{
    QPainterPath back;
    back.addPolygon(Points({ { 3, 6 }, { 9, 6 }, { 11, 8 }, { 20, 8 }, { 20, 10 }, { 3, 10 } }));
    back.closeSubpath();
    Fill(p, color, back);
    FillPolygon(p, color, { { 3, 11 }, { 21.5, 11 }, { 19.5, 19 }, { 3, 19 } });
}

void Floppy(QPainter& p, const QColor& color)
{
    // Shutter and label are holes in the disk, so the face shows through.
    QPainterPath disk;
    // Under the odd-even rule, each rectangle inside the disk outline becomes a hole. The small
    // rectangle at (13, 6.2) also lies inside the shutter rectangle (7.5 to 15.5 across), so it is
    // covered twice and fills again, leaving a solid slot within the shutter hole.
    disk.setFillRule(Qt::OddEvenFill);
    disk.addPolygon(Points({ { 4, 4 }, { 17, 4 }, { 20, 7 }, { 20, 20 }, { 4, 20 } }));
    disk.closeSubpath();
    disk.addRect(QRectF(7.5, 5.5, 8, 4.5));
    disk.addRect(QRectF(13, 6.2, 1.8, 3.1));
    // The label, a hole in the lower half of the disk.
    disk.addRect(QRectF(7, 13, 10, 5.5));
    Fill(p, color, disk);
}

// Two finger rings at the bottom. The blades start above them and cross to opposite top corners.
void Scissors(QPainter& p, const QColor& color)
{
    p.setPen(QPen(color, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(7, 17.5), 3, 3);
    p.drawEllipse(QPointF(17, 17.5), 3, 3);
    Stroke(p, color, 2.2, { { 8.8, 15 }, { 17, 3.5 } });
    Stroke(p, color, 2.2, { { 15.2, 15 }, { 7, 3.5 } });
}

// A lid bar with a handle above it. Below are a body that narrows toward the bottom and two ribs
// drawn with a thinner pen.
void Bin(QPainter& p, const QColor& color)
{
    Stroke(p, color, 2, { { 4.5, 7 }, { 19.5, 7 } });
    Stroke(p, color, 2, { { 9.5, 6.5 }, { 10, 4 }, { 14, 4 }, { 14.5, 6.5 } });
    Stroke(p, color, 2, { { 6.5, 9 }, { 7.5, 20 }, { 16.5, 20 }, { 17.5, 9 } });
    Stroke(p, color, 1.6, { { 10, 10.5 }, { 10, 17.5 } });
    Stroke(p, color, 1.6, { { 14, 10.5 }, { 14, 17.5 } });
}

void PageWithArrow(QPainter& p, const QColor& color)
{
    // The page outline leaves a gap in its left side between y 8.5 and 15.5, where the arrow
    // enters the page.
    Stroke(p, color, 1.8, { { 10, 3.5 }, { 16.5, 3.5 }, { 20.5, 7.5 }, { 20.5, 20.5 }, { 10, 20.5 }, { 10, 15.5 } });
    Stroke(p, color, 1.8, { { 10, 8.5 }, { 10, 3.5 } });
    Stroke(p, color, 2.4, { { 2.5, 12 }, { 14, 12 } });
    // The arrowhead's tip at (17, 12) meets the end of the shaft drawn at y = 12.
    FillPolygon(p, color, { { 11.5, 7.5 }, { 17, 12 }, { 11.5, 16.5 } });
}

// A picture, solid, with a chevron beside it pointing away (`next`:
// right): the next or previous image, set apart from the page chevrons.
void PictureWithChevron(QPainter& p, const QColor& color, bool next)
{
    QPainterPath picture;
    // The picture sits left (x 3) for next and right (x 11) for previous. This leaves room for the
    // chevron on the other side.
    picture.addRoundedRect(QRectF(next ? 3 : 11, 6.5, 10, 11), 1.5, 1.5);
    Fill(p, color, picture);
    if (next)
        Stroke(p, color, 2.8, { { 16, 6 }, { 21, 12 }, { 16, 18 } });
    else
        Stroke(p, color, 2.8, { { 8, 6 }, { 3, 12 }, { 8, 18 } });
}

// Draws in grid coordinates on a painter already scaled by PaintGlyph. None and ZoomStep draw
// nothing here; ZoomStep's text is drawn by DrawFaceText instead.
void Draw(QPainter& p, Glyph glyph, const QColor& color)
{
    switch (glyph) {
    case Glyph::None:
    case Glyph::ZoomStep:
        return;
    case Glyph::Open:
        return Folder(p, color);
    case Glyph::ZoomIn:
        return Magnifier(p, color, true);
    case Glyph::ZoomOut:
        return Magnifier(p, color, false);
    case Glyph::First:
        // A bar at the left edge followed by a chevron pointing left. Last mirrors it, with the
        // bar at x 18.5.
        Stroke(p, color, 2.6, { { 5.5, 5.5 }, { 5.5, 18.5 } });
        return Stroke(p, color, 2.8, { { 17.5, 5.5 }, { 11, 12 }, { 17.5, 18.5 } });
    case Glyph::Previous:
        return Stroke(p, color, 2.8, { { 15, 5.5 }, { 8.5, 12 }, { 15, 18.5 } });
    case Glyph::Next:
        return Stroke(p, color, 2.8, { { 9, 5.5 }, { 15.5, 12 }, { 9, 18.5 } });
    case Glyph::Last:
        Stroke(p, color, 2.8, { { 6.5, 5.5 }, { 13, 12 }, { 6.5, 18.5 } });
        return Stroke(p, color, 2.6, { { 18.5, 5.5 }, { 18.5, 18.5 } });
    case Glyph::GoTo:
        return PageWithArrow(p, color);
    case Glyph::Save:
        return Floppy(p, color);
    case Glyph::Split:
        return Scissors(p, color);
    case Glyph::Add:
        Stroke(p, color, 3, { { 12, 5 }, { 12, 19 } });
        return Stroke(p, color, 3, { { 5, 12 }, { 19, 12 } });
    case Glyph::DeleteAll:
        return Bin(p, color);
    case Glyph::Play:
        return FillPolygon(p, color, { { 7.5, 4.5 }, { 19.5, 12 }, { 7.5, 19.5 } });
    case Glyph::PreviousFile:
        return PictureWithChevron(p, color, false);
    case Glyph::NextFile:
        return PictureWithChevron(p, color, true);
    case Glyph::Minimise:
        return Stroke(p, color, 2.6, { { 6.5, 16.5 }, { 17.5, 16.5 } });
    case Glyph::Close:
        Stroke(p, color, 2.6, { { 7, 7 }, { 17, 17 } });
        return Stroke(p, color, 2.6, { { 17, 7 }, { 7, 17 } });
    }
}

void DrawFaceText(QPainter& p, const QString& text, const QRectF& box, const QColor& color)
{
    QFont font("Liberation Sans");
    font.setBold(true);
    // The text is 46% of the box's height in pixels. For a 30-pixel-high zoom button that is 14
    // pixels.
    font.setPixelSize(qRound(box.height() * 0.46));
    QPainterPath path;
    // The text is laid out at the origin. Its bounding box then serves to centre it, whatever the
    // font's baseline and bearing.
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // The text only ever narrows, never widens, to fit 84% of the box's width. For a box 43 wide
    // and text 50 wide, the scale is 36.12 / 50 ≈ 0.72. The height keeps its size.
    const qreal scale = std::min(1.0, box.width() * 0.84 / bounds.width());
    p.save();
    // The transforms apply to the text in reverse order. The text's centre moves to the origin, is
    // squeezed horizontally there, then lands on the box's centre.
    p.translate(box.center());
    p.scale(scale, 1);
    p.translate(-bounds.center());
    Fill(p, color, path);
    p.restore();
}

} // namespace

void PaintGlyph(QPainter& painter, Glyph glyph, const QString& face, const QRectF& box, const QColor& color)
{
    // The render hint and transforms set here are undone by restore, so the caller's painter comes
    // back unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (glyph == Glyph::ZoomStep) {
        DrawFaceText(painter, face, box, color);
    } else {
        // The pictogram fills about two thirds of the face's shorter side.
        const qreal side = std::min(box.width(), box.height()) * 0.68;
        // The glyph's 24-unit square is centred in the box and scaled to `side`. A 29 × 29 box
        // gives a side of 19.72 and a scale of about 0.82.
        painter.translate(box.center() - QPointF(side / 2, side / 2));
        painter.scale(side / kGrid, side / kGrid);
        Draw(painter, glyph, color);
    }
    painter.restore();
}
