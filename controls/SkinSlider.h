// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ColorRef.h"
#include "controls/SkinWidget.h"
#include "controls/SliderGeometry.h"

#include <QPixmap>
#include <string>

// A slider drawn from its channel and thumb bitmaps over the background
// beneath it. The channel shows only from the track's start to the thumb's
// centre, so it fills as the position grows. While the thumb is dragged,
// every mouse move (and the press) is reported through `moved`, with the
// slider's index and position, whether or not the position changed; keys
// move it without a report.
class CSkinSlider : public CSkinWidget {
    Q_OBJECT
public:
    explicit CSkinSlider(QWidget* parent = nullptr, QPixmap beneath = QPixmap());

    // The colour cut out of the thumbs; set before LoadThumbBitmaps.
    void SetMaskColor(COLORREF color) { m_crMask = color; }
    // Loads the channel picture; false, keeping none, when the file is
    // missing or not a bitmap. Does not resize the slider.
    bool LoadChannelBitmap(const std::string& path);
    // Loads the thumb and the active thumb (shown while dragging) with the
    // mask colour cut out of both, and gives the slider the size of its
    // pictures. False when either fails: the slider then has no thumb,
    // takes the channel's size and can still be dragged.
    bool LoadThumbBitmaps(const std::string& thumbPath, const std::string& activePath);

    void SetRangeMin(int nMin, bool redraw);
    void SetRangeMax(int nMax, bool redraw);
    // Neither bound moves the position into the new range.
    void SetRange(int nMin, int nMax, bool redraw);
    int GetRangeMin() const { return m_geometry.m_nRangeMin; }
    int GetRangeMax() const { return m_geometry.m_nRangeMax; }
    // Limits `pos` to the range and repaints when the thumb moves; reports
    // nothing.
    void SetPos(int pos);
    int GetPos() const { return m_geometry.m_nPosition; }
    void SetVerticalLayout(bool vertical);

signals:
    void moved(int index, int pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DragTo(QPoint point);
    // Takes the sizes of the pictures loaded and gives the window their
    // size, keeping its position.
    void FitWindow(PixelSize thumb);

    // Position, range and sizes: changed only through the setters, which
    // keep the position in the range.
    SliderGeometry m_geometry;
    // (0, 0) to the size of the pictures: what a paint covers.
    QRect m_rcControl;
    bool m_bThumbLoaded = false;
    bool m_bDragging = false;
    bool m_bChannelLoaded = false;
    COLORREF m_crMask = 0;
    // The pictures as they are drawn: the thumbs with their mask cut out
    // once, when they load.
    QPixmap m_bmpThumb;
    QPixmap m_bmpThumbActive;
    QPixmap m_bmpChannel;
};
