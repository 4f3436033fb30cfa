// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifier/NotifierSlide.h"

namespace {

// The edge the taskbar takes from the screen, tested in this order; a
// screen without a visible taskbar counts as one with it at the bottom.
int TaskbarEdge(const Desktop& desktop)
{
    const PixelRect& screen = desktop.screen;
    const PixelRect& work = desktop.work;
    if (work.width < screen.width)
        return work.x == screen.x ? kEdgeRight : kEdgeLeft;
    if (work.height < screen.height && work.y != screen.y)
        return kEdgeTop;
    return kEdgeBottom;
}

} // namespace

int CNotifierSlide::StepsDue(std::uint32_t interval, std::uint32_t time)
{
    if (interval > 0)
        return 1;
    if (time == 0)
        return m_nSteps;
    m_nOwed += static_cast<std::uint64_t>(m_nSteps);
    const std::uint64_t due = m_nOwed / time;
    m_nOwed %= time;
    return static_cast<int>(due);
}

void CNotifierSlide::StartMoving(int id, std::uint32_t interval)
{
    m_nOwed = 0;
    m_target.StartTimer(id, TimerPeriod(interval));
}

void CNotifierSlide::SlideIn(
    std::uint32_t showTime, std::uint32_t stayTime, std::uint32_t hideTime, const Desktop& desktop)
{
    // Without a picture there is nothing to show, and the way in would be
    // no steps long.
    if (m_cxBitmap < m_nStep || m_cyBitmap < m_nStep)
        return;
    m_dwShowTime = showTime;
    m_dwStayTime = stayTime;
    m_dwHideTime = hideTime;
    const int edge = TaskbarEdge(desktop);
    const PixelRect& work = desktop.work;

    switch (m_nState) {
    case kHidden: {
        // The window shows at its first step: until then it would stand
        // wherever it was last.
        const bool sideways = edge == kEdgeLeft || edge == kEdgeRight;
        m_nSteps = (sideways ? m_cxBitmap : m_cyBitmap) / m_nStep;
        m_dwShowInterval = showTime / static_cast<std::uint32_t>(m_nSteps);
        m_dwHideInterval = hideTime / static_cast<std::uint32_t>(m_nSteps);
        switch (edge) {
        case kEdgeRight:
            m_ptStart = { work.Right(), work.Bottom() - m_cyBitmap };
            break;
        case kEdgeLeft:
            m_ptStart = { work.x - m_cxBitmap, work.Bottom() - m_cyBitmap };
            break;
        case kEdgeTop:
            m_ptStart = { work.Right() - m_cxBitmap, work.y - m_cyBitmap };
            break;
        default:
            m_ptStart = { work.Right() - m_cxBitmap, work.Bottom() };
            break;
        }
        m_nEdge = edge;
        m_ptCurrent = m_ptStart;
        StartMoving(kSlideInTimer, m_dwShowInterval);
        return;
    }
    case kAppearing:
        m_target.Redraw();
        return;
    case kShown:
        m_target.Redraw();
        m_target.StopTimer(kStayTimer);
        m_target.StartTimer(kStayTimer, TimerPeriod(m_dwStayTime));
        return;
    case kDisappearing: {
        m_target.StopTimer(kSlideOutTimer);
        m_target.StartTimer(kStayTimer, TimerPeriod(m_dwStayTime));
        // Back at the shown place along the edge it came out from; the
        // other coordinate stays.
        const PixelPoint shown = ShownPlace(work);
        if (m_nEdge == kEdgeLeft || m_nEdge == kEdgeRight)
            m_ptCurrent.x = shown.x;
        else
            m_ptCurrent.y = shown.y;
        m_target.Move(m_ptCurrent, Size());
        m_target.Redraw();
        return;
    }
    default:
        return;
    }
}

PixelPoint CNotifierSlide::ShownPlace(const PixelRect& work) const
{
    switch (m_nEdge) {
    case kEdgeRight:
        return { work.Right() - m_cxBitmap, m_ptCurrent.y };
    case kEdgeLeft:
        return { work.x, m_ptCurrent.y };
    case kEdgeTop:
        return { m_ptCurrent.x, work.y };
    default:
        return { m_ptCurrent.x, work.Bottom() - m_cyBitmap };
    }
}

void CNotifierSlide::HideNow()
{
    // Every timer goes, not only the current state's: a slide-in whose
    // first tick is still due, or a stay that outlived a slide-out, would
    // otherwise bring the hidden popup back or send the next one out early.
    m_target.StopTimer(kSlideInTimer);
    m_target.StopTimer(kStayTimer);
    m_target.StopTimer(kSlideOutTimer);
    m_target.Hide();
    m_nState = kHidden;
}

void CNotifierSlide::SlideOut()
{
    m_target.StopTimer(kSlideInTimer);
    StartMoving(kSlideOutTimer, m_dwHideInterval);
}

bool CNotifierSlide::OnTimer(int id)
{
    switch (id) {
    case kSlideInTimer:
        StepIn();
        return true;
    case kStayTimer:
        m_target.StopTimer(kStayTimer);
        StartMoving(kSlideOutTimer, m_dwHideInterval);
        return true;
    case kSlideOutTimer:
        StepOut();
        return true;
    default:
        return false;
    }
}

bool CNotifierSlide::MoveIn()
{
    switch (m_nEdge) {
    case kEdgeTop:
        if (m_ptCurrent.y - m_ptStart.y >= m_cyBitmap)
            return false;
        m_ptCurrent.y += m_nStep;
        return true;
    case kEdgeLeft:
        if (m_ptCurrent.x - m_ptStart.x >= m_cxBitmap)
            return false;
        m_ptCurrent.x += m_nStep;
        return true;
    case kEdgeRight:
        if (m_ptCurrent.x <= m_ptStart.x - m_cxBitmap)
            return false;
        m_ptCurrent.x -= m_nStep;
        return true;
    default:
        if (m_ptCurrent.y <= m_ptStart.y - m_cyBitmap)
            return false;
        m_ptCurrent.y -= m_nStep;
        return true;
    }
}

bool CNotifierSlide::MoveOut()
{
    switch (m_nEdge) {
    case kEdgeTop:
        if (m_ptCurrent.y <= m_ptStart.y)
            return false;
        m_ptCurrent.y -= m_nStep;
        return true;
    case kEdgeLeft:
        if (m_ptCurrent.x <= m_ptStart.x)
            return false;
        m_ptCurrent.x -= m_nStep;
        return true;
    case kEdgeRight:
        if (m_ptCurrent.x >= m_ptStart.x)
            return false;
        m_ptCurrent.x += m_nStep;
        return true;
    default:
        if (m_ptCurrent.y >= m_ptStart.y)
            return false;
        m_ptCurrent.y += m_nStep;
        return true;
    }
}

void CNotifierSlide::StepIn()
{
    m_nState = kAppearing;
    for (int due = StepsDue(m_dwShowInterval, m_dwShowTime); due > 0; --due) {
        if (!MoveIn()) {
            // Wholly in: it stays its time, then leaves by itself.
            m_target.StopTimer(kSlideInTimer);
            m_nState = kShown;
            m_target.StartTimer(kStayTimer, TimerPeriod(m_dwStayTime));
            break;
        }
    }
    m_target.Move(m_ptCurrent, Size());
    m_target.Show();
}

void CNotifierSlide::StepOut()
{
    m_nState = kDisappearing;
    for (int due = StepsDue(m_dwHideInterval, m_dwHideTime); due > 0; --due) {
        if (!MoveOut()) {
            HideNow();
            break;
        }
    }
    // A hidden window stays hidden.
    m_target.Move(m_ptCurrent, Size());
}
