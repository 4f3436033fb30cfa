// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ColorRef.h"
#include "controls/ScrollBarGeometry.h"

#include <QBasicTimer>
#include <QPixmap>
#include <QWidget>
#include <string>

class QAbstractScrollArea;
struct ScrollBarFiles;

// A vertical scroll bar drawn entirely from seven skin bitmaps, standing
// beside the list it scrolls and following the list's position. The list
// scrolls by whole rows; the bar's arithmetic is ScrollBarGeometry's.
//
// A press on an arrow scrolls one line when released over it; held, the
// arrow repeats every kRepeatIntervalMs after kRepeatDelayMs, for as long
// as the pointer stays on it. A click on the track pages toward the click;
// the thumb can be dragged. The part under the pointer shows its pressed
// picture. While the list has nothing to scroll the bar is one plain
// colour.
class CSkinScrollBar : public QWidget {
    Q_OBJECT
public:
    // Before an arrow held down starts to repeat, and between repeats.
    static constexpr int kRepeatDelayMs = 250;
    static constexpr int kRepeatIntervalMs = 50;

    explicit CSkinScrollBar(QWidget* parent = nullptr);

    // Loads the seven pictures from the files at the paths given; an arrow
    // or the thumb counts only when both of its pictures load. Sizes the
    // parts after them; the bar's width is the up arrow's.
    void LoadPartBitmaps(const ScrollBarFiles& paths);
    // The list the bar scrolls and follows.
    void SetList(QAbstractScrollArea* list);
    // The colour of the bar while there is nothing to scroll; one that is
    // no pixel colour keeps the current one.
    void SetBackColor(COLORREF color);
    // Where the thumb stands in the bar.
    PixelRect ThumbRect() const { return m_geometry.ThumbRect(); }
    // The width of the bar: its up arrow's.
    int BarWidth() const { return m_geometry.m_cxBar; }

    // Puts the thumb where the list stands and repaints.
    void UpdateThumb();
    void ScrollLineUp() { ScrollBy({ -1, 0 }); }
    void ScrollLineDown() { ScrollBy({ 1, 0 }); }
    void ScrollPageUp() { ScrollBy({ 0, -1 }); }
    void ScrollPageDown() { ScrollBy({ 0, 1 }); }

    // The list's first visible line and the largest it can be.
    int ListPos() const;
    int ListLimit() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    using Scroll = ScrollBarGeometry::Scroll;
    void ScrollBy(Scroll scroll);

    ScrollBarGeometry m_geometry;
    QPixmap m_bmpThumb;
    QPixmap m_bmpThumbPressed;
    QPixmap m_bmpArrowUp;
    QPixmap m_bmpArrowUpPressed;
    QPixmap m_bmpArrowDown;
    QPixmap m_bmpArrowDownPressed;
    QPixmap m_bmpTrack;
    COLORREF m_clrBack = MakeColorRef(0xFF, 0xFF, 0xFF);
    QAbstractScrollArea* m_pList = nullptr;
    // The left button went down on the bar and is still held.
    bool m_bHeld = false;
    // The first delay of an arrow held down, then its repeat.
    QBasicTimer m_delay;
    QBasicTimer m_repeat;
};
