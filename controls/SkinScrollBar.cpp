// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SkinScrollBar.h"

#include "controls/MemDC.h"
#include "controls/SectionEntries.h"
#include "skin/painting/SkinPainting.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QScrollBar>
#include <cstdlib>

namespace {

PixelPoint ToPixelPoint(const QPointF& point)
{
    const QPoint p = point.toPoint();
    return { p.x(), p.y() };
}

// Both pictures of a part, or neither: a part is drawn only when it has
// its normal and its pressed picture.
PixelSize LoadPair(const std::string& normalPath, const std::string& pressedPath, QPixmap& normal, QPixmap& pressed)
{
    normal = pressed = QPixmap();
    QImage normalImage;
    QImage pressedImage;
    if (!LoadBitmapFile(normalPath, normalImage) || !LoadBitmapFile(pressedPath, pressedImage))
        return {};
    normal = QPixmap::fromImage(normalImage);
    pressed = QPixmap::fromImage(pressedImage);
    return { normalImage.width(), normalImage.height() };
}

} // namespace

CSkinScrollBar::CSkinScrollBar(QWidget* parent)
    : QWidget(parent)
{
    // The pointer-over highlight follows moves without a button held.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void CSkinScrollBar::LoadPartBitmaps(const ScrollBarFiles& paths)
{
    const PixelSize up = LoadPair(paths.up, paths.upPressed, m_bmpArrowUp, m_bmpArrowUpPressed);
    const PixelSize down = LoadPair(paths.down, paths.downPressed, m_bmpArrowDown, m_bmpArrowDownPressed);
    const PixelSize thumb = LoadPair(paths.thumb, paths.thumbPressed, m_bmpThumb, m_bmpThumbPressed);
    QImage track;
    m_bmpTrack = LoadBitmapFile(paths.track, track) ? QPixmap::fromImage(track) : QPixmap();
    m_geometry.SetPartSizes(up, down, thumb);
    update();
}

void CSkinScrollBar::SetList(QAbstractScrollArea* list)
{
    m_pList = list;
    // The wheel, the keys and the list's own scrolling move the thumb too.
    QScrollBar* position = list->verticalScrollBar();
    connect(position, &QScrollBar::valueChanged, this, [this] { UpdateThumb(); });
    connect(position, &QScrollBar::rangeChanged, this, [this] { UpdateThumb(); });
    UpdateThumb();
}

void CSkinScrollBar::SetBackColor(COLORREF color)
{
    if (!IsPixelColor(color) || color == m_clrBack)
        return;
    m_clrBack = color;
    update();
}

int CSkinScrollBar::ListPos() const
{
    return m_pList ? m_pList->verticalScrollBar()->value() : 0;
}

int CSkinScrollBar::ListLimit() const
{
    return m_pList ? m_pList->verticalScrollBar()->maximum() : 0;
}

void CSkinScrollBar::UpdateThumb()
{
    // While the thumb is dragged it follows the pointer; the release puts
    // it where the list stands.
    if (m_bHeld && m_geometry.m_bThumbActive)
        return;
    m_geometry.m_cyBar = height();
    m_geometry.UpdateThumb(ListPos(), ListLimit());
    update();
}

void CSkinScrollBar::ScrollBy(Scroll scroll)
{
    if (!m_pList)
        return;
    QScrollBar* position = m_pList->verticalScrollBar();
    for (int i = 0; i < std::abs(scroll.lines); ++i)
        position->triggerAction(scroll.lines > 0 ? QScrollBar::SliderSingleStepAdd : QScrollBar::SliderSingleStepSub);
    for (int i = 0; i < std::abs(scroll.pages); ++i)
        position->triggerAction(scroll.pages > 0 ? QScrollBar::SliderPageStepAdd : QScrollBar::SliderPageStepSub);
    UpdateThumb();
}

void CSkinScrollBar::paintEvent(QPaintEvent*)
{
    CMemDC dc(*this, rect(), ToQColor(m_clrBack));
    if (!ScrollBarGeometry::ShowsParts(ListLimit()))
        return;
    const ScrollBarGeometry& bar = m_geometry;
    const int h = height();
    // Stretched without smoothing, pixel for pixel, as the skin drew it.
    if (!m_bmpTrack.isNull())
        dc.drawPixmap(QRect(0, 0, bar.m_cxUp, h), m_bmpTrack);
    dc.drawPixmap(
        QPoint(0, 0), bar.m_bUpActive ? m_bmpArrowUpPressed : m_bmpArrowUp, QRect(0, 0, bar.m_cxUp, bar.m_cyUp));
    dc.drawPixmap(QPoint(0, h - bar.m_cyDown), bar.m_bDownActive ? m_bmpArrowDownPressed : m_bmpArrowDown,
        QRect(0, 0, bar.m_cxDown, bar.m_cyDown));
    dc.drawPixmap(QPoint(0, bar.m_nThumbTop), bar.m_bThumbActive ? m_bmpThumbPressed : m_bmpThumb,
        QRect(0, 0, bar.m_cxThumb, bar.m_cyThumb));
}

void CSkinScrollBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateThumb();
}

void CSkinScrollBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bHeld = true;
    if (m_geometry.Press(ToPixelPoint(event->position())))
        m_delay.start(kRepeatDelayMs, this);
    update();
}

void CSkinScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    const PixelPoint point = ToPixelPoint(event->position());
    if (m_bHeld && m_geometry.m_bThumbActive) {
        const int lines = m_geometry.DragLines(point.y, ListPos(), ListLimit());
        if (lines != 0 && m_pList)
            m_pList->verticalScrollBar()->setValue(ListPos() + lines);
    } else {
        m_geometry.Hover(point);
    }
    update();
}

void CSkinScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_bHeld)
        return;
    m_bHeld = false;
    // A short press stops before its first repeat: it scrolls the one line
    // of the release below.
    m_delay.stop();
    m_repeat.stop();
    UpdateThumb();
    ScrollBy(m_geometry.Release(ToPixelPoint(event->position())));
}

void CSkinScrollBar::leaveEvent(QEvent* event)
{
    // While the left button is held the bar keeps every move, and decides
    // itself what the pointer is over.
    if (!m_bHeld) {
        m_geometry.Leave();
        update();
    }
    QWidget::leaveEvent(event);
}

void CSkinScrollBar::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_delay.timerId()) {
        if (m_geometry.m_bUpActive || m_geometry.m_bDownActive) {
            m_delay.stop();
            m_repeat.start(kRepeatIntervalMs, this);
        }
    } else if (event->timerId() == m_repeat.timerId()) {
        if (m_bHeld)
            ScrollBy(m_geometry.RepeatTick());
    } else {
        QWidget::timerEvent(event);
    }
}
