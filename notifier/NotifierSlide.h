// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"

#include <cstdint>

// The notifier popup's slide: where it comes out from, how fast it moves and
// when it leaves again, apart from any window system. The popup's window and
// its three timers are reached through CSlideTarget, so the slide is driven
// by calling OnTimer, in the program by real timers and in tests by hand.

// The popup's timers, by the ids the slide gives them.
inline constexpr int kSlideInTimer = 1;
inline constexpr int kStayTimer = 2;
inline constexpr int kSlideOutTimer = 3;

// m_nState.
inline constexpr int kHidden = 0;
inline constexpr int kAppearing = 1;
inline constexpr int kShown = 2;
inline constexpr int kDisappearing = 3;

// m_nEdge: the work-area edge the popup comes out from.
inline constexpr int kEdgeTop = 1;
inline constexpr int kEdgeLeft = 2;
inline constexpr int kEdgeRight = 3;
inline constexpr int kEdgeBottom = 4;

// What the slide does to the popup's window and timers.
class CSlideTarget {
public:
    virtual ~CSlideTarget() = default;
    // Starts timer `id` with `period` ms, from zero again if it runs.
    virtual void StartTimer(int id, std::uint32_t period) = 0;
    virtual void StopTimer(int id) = 0;
    // Moves the window to `topLeft` with `size`, neither activating it nor
    // changing its stacking; a hidden window stays hidden.
    virtual void Move(PixelPoint topLeft, PixelSize size) = 0;
    // Shows the window without taking the keyboard focus.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Paints the whole window anew at once.
    virtual void Redraw() = 0;
};

// The screen and its work area (the screen without the taskbar), in the
// same coordinates.
struct Desktop {
    PixelRect screen;
    PixelRect work;
};

class CNotifierSlide {
public:
    explicit CNotifierSlide(CSlideTarget& target)
        : m_target(target)
    {
    }

    // The size of the popup's picture; a slide needs one of at least a
    // step each way.
    void SetBitmapSize(PixelSize size)
    {
        m_cxBitmap = size.width;
        m_cyBitmap = size.height;
    }

    // Lets the popup slide in at the edge of `desktop`'s work area where
    // the taskbar is, stay `stayTime` ms and slide out again; the times are
    // ms for the whole way in and out. Nothing without a picture.
    void SlideIn(std::uint32_t showTime, std::uint32_t stayTime, std::uint32_t hideTime, const Desktop& desktop);
    // Hides the popup at once wherever it is; m_ptCurrent stays.
    void HideNow();
    // Slides the popup out from wherever it is, also halfway in: a click
    // into its panel or on its close button.
    void SlideOut();
    // A tick of timer `id`; false for an id that is none of the slide's.
    bool OnTimer(int id);

    // The timer period for `interval` ms a step. A period of 0 would be no
    // period at all but a loop as fast as the events come, which ends any
    // slide in a blink: such a slide ticks every millisecond instead and
    // moves as many steps a tick as keep it to its time (see StepsDue).
    static std::uint32_t TimerPeriod(std::uint32_t interval) { return interval > 0 ? interval : 1; }

    int m_cxBitmap = 0;
    int m_cyBitmap = 0;
    int m_nState = kHidden;
    std::uint32_t m_dwShowTime = 0;
    std::uint32_t m_dwStayTime = 0;
    std::uint32_t m_dwHideTime = 0;
    // The time per step that the show and hide times give, in whole ms.
    std::uint32_t m_dwShowInterval = 0;
    std::uint32_t m_dwHideInterval = 0;
    // The steps of the whole way in or out.
    int m_nSteps = 0;
    // The popup's top-left corner just beyond the work-area edge, and now.
    PixelPoint m_ptStart;
    PixelPoint m_ptCurrent;
    int m_nEdge = 0;
    const int m_nStep = 1;

private:
    // The popup's top-left corner when it is wholly in.
    PixelPoint ShownPlace(const PixelRect& work) const;
    // One step of a tick in or out; false, with nothing moved, when the
    // popup is already wholly in or out.
    bool MoveIn();
    bool MoveOut();
    void StepIn();
    void StepOut();
    // Starts timer 1 or 3, whose ticks move the popup.
    void StartMoving(int id, std::uint32_t interval);
    // The steps a tick of a slide of `interval` ms a step that takes `time`
    // ms moves: one, or for a slide faster than a step a millisecond the
    // share of the way that a millisecond of `time` covers, spread so that
    // `time` ticks make the whole way.
    int StepsDue(std::uint32_t interval, std::uint32_t time);
    PixelSize Size() const { return { m_cxBitmap, m_cyBitmap }; }

    CSlideTarget& m_target;
    // The part of a step, in steps times ms, that the ticks so far owe.
    std::uint64_t m_nOwed = 0;
};
