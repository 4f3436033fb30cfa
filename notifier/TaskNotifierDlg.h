// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ColorRef.h"
#include "controls/SkinList.h"
#include "notifier/NotifierSlide.h"

#include <QBasicTimer>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

class CSkinButton;

// The notifier popup: a small frameless window, cut to the shape of its own
// skin picture, that slides in at the edge of the desktop next to the
// taskbar at every skin load, stays a while and slides out again. It stays
// above other windows and never takes the keyboard focus, so that what the
// user types into the main window keeps going there. It owns the buttons
// that the skin places on it; the one named "TASKBUTTON_EXIT" slides it out,
// and so does a click into the HTML panel that it owns once one was put on
// it (the panel's WM_PANEL_ACTIVATED message).
class CTaskNotifierDlg : public QWidget, private CSlideTarget {
    Q_OBJECT
public:
    // The window exists once Create has run.
    CTaskNotifierDlg();
    ~CTaskNotifierDlg() override;

    // Makes the popup's window, hidden, as a popup of `parent`: it goes
    // with the parent. Once only; false when it already exists.
    bool Create(QWidget* parent);
    bool IsCreated() const { return m_bCreated; }

    // Loads the popup's picture from `path` and, unless a component is -1,
    // cuts its pixels of colour (red, green, blue) out of the window's
    // shape. False, with picture and shape as they were, when the file does
    // not load.
    bool LoadSkinBitmap(const std::string& path, int red, int green, int blue);
    // Times in ms: the way in, the stay and the way out.
    void SlideIn(std::uint32_t showTime, std::uint32_t stayTime, std::uint32_t hideTime);
    void HideNow();
    // Releases the popup's buttons.
    void DeleteCloseButton();
    // A button of the popup named `name` was released.
    void OnTaskButton(const std::string& name);

    // Makes a new button on the popup, its close button from now on.
    CSkinButton& NewButton();

    // Where the HTML panel goes, in the popup's coordinates.
    static QRect PanelRect();
    QWidget& PanelPlace() { return *m_pPanelPlace; }

    const CNotifierSlide& Slide() const { return m_slide; }
    QRect SkinArea() const { return QRect(QPoint(0, 0), m_bmpSkin.size()); }

    // The button made last; null before the first and after
    // DeleteCloseButton.
    CSkinButton* m_pCloseButton = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool event(QEvent* event) override;

private:
    // CSlideTarget: what the slide does to this window.
    void StartTimer(int id, std::uint32_t period) override;
    void StopTimer(int id) override;
    void Move(PixelPoint topLeft, PixelSize size) override;
    void Show() override;
    void Hide() override;
    void Redraw() override;

    void ApplyShape();
    Desktop CurrentDesktop() const;
    QBasicTimer& Timer(int id);

    bool m_bCreated = false;
    QImage m_bmpSkin;
    // The part of the picture that makes the window's shape, and its key
    // colour; null while the window has no shape.
    QImage m_bmpShape;
    COLORREF m_crShape = kNoColor;
    // The buttons of the skin's TASKBARBUTTON entries, owned by the popup.
    CSkinList<CSkinButton> m_arrButtons;
    // An empty child that holds the HTML panel's place.
    QWidget* m_pPanelPlace = nullptr;
    // Timers 1 to 3 of the slide.
    std::array<QBasicTimer, 3> m_timers;
    CNotifierSlide m_slide { *this };
};
