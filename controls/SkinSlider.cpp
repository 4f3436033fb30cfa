// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SkinSlider.h"

#include "controls/MemDC.h"
#include "skin/painting/SkinPainting.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <optional>

namespace {

std::optional<SliderKey> ToSliderKey(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
        return SliderKey::PageUp;
    case Qt::Key_PageDown:
        return SliderKey::PageDown;
    case Qt::Key_End:
        return SliderKey::End;
    case Qt::Key_Home:
        return SliderKey::Home;
    case Qt::Key_Left:
        return SliderKey::Left;
    case Qt::Key_Up:
        return SliderKey::Up;
    case Qt::Key_Right:
        return SliderKey::Right;
    case Qt::Key_Down:
        return SliderKey::Down;
    default:
        return std::nullopt;
    }
}

PixelSize SizeOf(const QImage& image)
{
    return { image.width(), image.height() };
}

} // namespace

CSkinSlider::CSkinSlider(QWidget* parent, QPixmap beneath)
    : CSkinWidget(parent, std::move(beneath))
{
    // A tab stop; a press takes the focus itself.
    setFocusPolicy(Qt::TabFocus);
}

bool CSkinSlider::LoadChannelBitmap(const std::string& path)
{
    QImage channel;
    if (!LoadBitmapFile(path, channel)) {
        m_bmpChannel = QPixmap();
        return false;
    }
    m_bmpChannel = QPixmap::fromImage(channel);
    m_geometry.m_cxChannel = channel.width();
    m_geometry.m_cyChannel = channel.height();
    m_bChannelLoaded = true;
    return true;
}

bool CSkinSlider::LoadThumbBitmaps(const std::string& thumbPath, const std::string& activePath)
{
    m_bmpThumb = QPixmap();
    m_bmpThumbActive = QPixmap();
    m_bThumbLoaded = false;
    QImage thumb;
    QImage active;
    // Without both pictures there is no thumb: the slider keeps the
    // channel's size, so that it can still be dragged.
    if (!LoadBitmapFile(thumbPath, thumb) || !LoadBitmapFile(activePath, active)) {
        FitWindow({ 0, 0 });
        return false;
    }
    m_bmpThumb = PrepareTransparentBitmap(thumb, m_crMask);
    // The active thumb is drawn through the thumb's mask, so both show the
    // same outline; its own pixels of the mask colour are cut out as well,
    // so that colour never reaches the screen.
    m_bmpThumbActive = PrepareTransparentBitmap(active, m_crMask);
    {
        QPainter mask(&m_bmpThumbActive);
        mask.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        mask.drawPixmap(0, 0, m_bmpThumb);
    }
    FitWindow(SizeOf(thumb));
    m_bThumbLoaded = true;
    return true;
}

void CSkinSlider::FitWindow(PixelSize thumb)
{
    m_geometry.FitPictures({ m_geometry.m_cxChannel, m_geometry.m_cyChannel }, thumb);
    m_rcControl = QRect(0, 0, m_geometry.m_cxControl, m_geometry.m_cyControl);
    resize(m_rcControl.size());
}

void CSkinSlider::SetRangeMin(int nMin, bool redraw)
{
    if (nMin == m_geometry.m_nRangeMin)
        return;
    m_geometry.m_nRangeMin = nMin;
    if (redraw)
        update();
}

void CSkinSlider::SetRangeMax(int nMax, bool redraw)
{
    if (nMax == m_geometry.m_nRangeMax)
        return;
    m_geometry.m_nRangeMax = nMax;
    if (redraw)
        update();
}

void CSkinSlider::SetRange(int nMin, int nMax, bool redraw)
{
    SetRangeMin(nMin, false);
    SetRangeMax(nMax, redraw);
}

void CSkinSlider::SetPos(int pos)
{
    const int clamped = m_geometry.ClampPosition(pos);
    if (clamped == m_geometry.m_nPosition)
        return;
    m_geometry.m_nPosition = clamped;
    update();
}

void CSkinSlider::SetVerticalLayout(bool vertical)
{
    if (vertical == m_geometry.m_bVerticalLayout)
        return;
    m_geometry.m_bVerticalLayout = vertical;
    update();
}

void CSkinSlider::paintEvent(QPaintEvent*)
{
    if (m_rcControl.isEmpty())
        return;
    CMemDC dc(*this, m_rcControl, Beneath());
    const int pixel = m_geometry.PositionToPixel(m_geometry.m_nPosition);
    if (m_bChannelLoaded) {
        const ChannelFill part = m_geometry.ChannelPart(pixel);
        // An empty source would mean the whole picture to Qt.
        if (!part.target.IsEmpty())
            dc.drawPixmap(QPoint(part.target.x, part.target.y), m_bmpChannel,
                QRect(part.source.x, part.source.y, part.target.width, part.target.height));
    }
    if (m_bThumbLoaded) {
        const PixelPoint corner = m_geometry.ThumbTopLeft(pixel);
        dc.drawPixmap(QPoint(corner.x, corner.y), m_bDragging ? m_bmpThumbActive : m_bmpThumb,
            QRect(0, 0, m_geometry.m_cxThumb, m_geometry.m_cyThumb));
    }
}

void CSkinSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        CSkinWidget::mousePressEvent(event);
        return;
    }
    // The press grabs the pointer until the release, so the drag goes on
    // outside the slider.
    setFocus(Qt::MouseFocusReason);
    m_bDragging = true;
    update(); // the active thumb, even where the position stays
    DragTo(event->position().toPoint());
}

void CSkinSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging)
        DragTo(event->position().toPoint());
}

void CSkinSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_bDragging) {
        CSkinWidget::mouseReleaseEvent(event);
        return;
    }
    m_bDragging = false;
    update();
    // The keys go back to the dialog: they move the slider again only once
    // it has the focus anew, from the Tab key or a press.
    if (QWidget* parent = parentWidget())
        parent->setFocus(Qt::OtherFocusReason);
}

void CSkinSlider::DragTo(QPoint point)
{
    SetPos(m_geometry.PixelToPosition(m_geometry.DragPixel(point.x(), point.y())));
    emit moved(m_nIndex, GetPos());
}

void CSkinSlider::keyPressEvent(QKeyEvent* event)
{
    const std::optional<SliderKey> key = ToSliderKey(event->key());
    if (!key) {
        CSkinWidget::keyPressEvent(event);
        return;
    }
    SetPos(m_geometry.KeyPosition(*key));
}
