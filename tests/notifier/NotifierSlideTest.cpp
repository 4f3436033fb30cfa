// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifier/NotifierSlide.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// The slide driven by a clock of its own: the fake window runs the timers
// the slide starts on simulated milliseconds and keeps where the window is.

namespace {

// Stands in for the popup window. It records each started timer's period and when it next falls
// due on the simulated clock `now`. It keeps the last place and size and every move, so the tests
// can check the path.
class FakeWindow : public CSlideTarget {
public:
    // Starting an id that already runs replaces its entry, so its due time counts again from the
    // current `now`.
    void StartTimer(int id, std::uint32_t period) override { timers[id] = { period, now + period }; }
    void StopTimer(int id) override { timers.erase(id); }
    void Move(PixelPoint topLeft, PixelSize newSize) override
    {
        place = topLeft;
        size = newSize;
        moves.push_back(topLeft);
    }
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    void Redraw() override { ++redraws; }

    // Empty when the timer is not running, which is how EXPECT_FALSE checks that the slide stopped
    // a timer.
    std::optional<std::uint32_t> Period(int id) const
    {
        const auto found = timers.find(id);
        return found == timers.end() ? std::nullopt : std::optional(found->second.period);
    }

    struct Timer {
        std::uint32_t period = 0;
        // The simulated millisecond at which Tick fires this timer next.
        std::uint64_t due = 0;
    };
    std::map<int, Timer> timers;
    // Simulated milliseconds. Only Tick moves it, except where a test adds to it to let time pass
    // without firing anything.
    std::uint64_t now = 0;
    PixelPoint place;
    PixelSize size;
    // Every top-left the slide moved to, in order, for checking single-pixel steps.
    std::vector<PixelPoint> moves;
    bool visible = false;
    // Counted so a test can tell a SlideIn that only repaints from one that moves.
    int redraws = 0;
};

// The 1024 x 768 screen of the examples, with the taskbar where each row
// puts it.
constexpr PixelRect kScreen { 0, 0, 1024, 768 };

class NotifierSlideTest : public testing::Test {
protected:
    // Fires the timer that is due first, as a timer loop would; false when
    // none runs.
    bool Tick()
    {
        // With no running timer the slide has nothing left to do, and this also ends TickUntil.
        if (window.timers.empty())
            return false;
        auto next = window.timers.begin();
        // Ties keep the earlier entry, so of two timers due together the lower id fires first,
        // since the map iterates in ascending key order.
        for (auto it = window.timers.begin(); it != window.timers.end(); ++it) {
            if (it->second.due < next->second.due)
                next = it;
        }
        // The id and the next due time are taken before OnTimer, because OnTimer may erase this
        // entry by stopping the timer or replace it by restarting the timer.
        const int id = next->first;
        window.now = next->second.due;
        next->second.due += next->second.period;
        EXPECT_TRUE(slide.OnTimer(id));
        return true;
    }
    // Ticks until `done`, at most `limit` ticks; the ticks it took.
    template<class Done>
    int TickUntil(Done done, int limit = 100000)
    {
        // Stops at the first of these: done is true, the limit is reached, or no timer is left.
        // The limit keeps a slide that never finishes from hanging the test.
        int ticks = 0;
        while (!done() && ticks < limit && Tick())
            ++ticks;
        return ticks;
    }

    // Declared before `slide`, so it is constructed first and the slide's reference points to a
    // built window.
    FakeWindow window;
    CNotifierSlide slide { window };
};

// A work area and what SlideIn must derive from it: the edge, the start point just outside the
// work area, the shown point and the step period.
struct EdgeCase {
    const char* name;
    PixelRect work;
    int edge;
    PixelPoint start;
    PixelPoint shown;
    // Bottom taskbar: x is 1024 - 200 = 824, the start y is the work area's bottom at 738, and the
    // shown y is 738 - 150 = 588. The period is 300 ms / 150 px = 2. The right taskbar has 300 /
    // 200, which gives 1.
    std::uint32_t interval;
};

// A picture of 200 x 150 and the times of every skin load: 300, 1000, 300.
const EdgeCase kEdgeCases[] = {
    { "bottom taskbar", { 0, 0, 1024, 738 }, kEdgeBottom, { 824, 738 }, { 824, 588 }, 2 },
    { "right taskbar", { 0, 0, 964, 768 }, kEdgeRight, { 964, 618 }, { 764, 618 }, 1 },
    { "left taskbar", { 60, 0, 964, 768 }, kEdgeLeft, { -140, 618 }, { 60, 618 }, 1 },
    { "top taskbar", { 0, 30, 1024, 738 }, kEdgeTop, { 824, -120 }, { 824, 30 }, 2 },
    { "no taskbar", kScreen, kEdgeBottom, { 824, 768 }, { 824, 618 }, 2 },
};

TEST_F(NotifierSlideTest, SlidesInAtTheTaskbarStaysAndSlidesOutByItself)
{
    // Each row gets a window and slide of its own, so nothing carries over from the fixture or an
    // earlier row.
    for (const EdgeCase& c : kEdgeCases) {
        SCOPED_TRACE(c.name);
        FakeWindow fresh;
        CNotifierSlide s(fresh);
        s.SetBitmapSize({ 200, 150 });
        s.SlideIn(300, 1000, 300, { kScreen, c.work });
        EXPECT_EQ(s.m_nEdge, c.edge);
        EXPECT_EQ(s.m_ptStart, c.start);
        EXPECT_EQ(s.m_ptCurrent, c.start);
        EXPECT_EQ(s.m_dwShowInterval, c.interval);
        EXPECT_EQ(s.m_dwHideInterval, c.interval);
        EXPECT_EQ(fresh.Period(kSlideInTimer), c.interval);
        EXPECT_EQ(s.m_nState, kHidden);
        EXPECT_FALSE(fresh.visible);

        // One step a tick, each to the next pixel, until wholly in.
        std::uint64_t now = 0;
        // `now` only sums the periods as a bound, so a slide that never arrives fails after 10000
        // simulated ms instead of looping forever.
        while (s.m_nState != kShown) {
            now += fresh.timers.at(kSlideInTimer).period;
            ASSERT_TRUE(s.OnTimer(kSlideInTimer));
            ASSERT_LT(now, 10000u);
        }
        EXPECT_EQ(s.m_ptCurrent, c.shown);
        EXPECT_EQ(fresh.place, c.shown);
        EXPECT_EQ(fresh.size, (PixelSize { 200, 150 }));
        EXPECT_TRUE(fresh.visible);
        // The final move is left out of the single-pixel check.
        for (std::size_t i = 1; i < fresh.moves.size() - 1; ++i) {
            const int dx = fresh.moves[i].x - fresh.moves[i - 1].x;
            const int dy = fresh.moves[i].y - fresh.moves[i - 1].y;
            ASSERT_EQ(std::abs(dx) + std::abs(dy), 1) << "move " << i;
        }
        EXPECT_FALSE(fresh.Period(kSlideInTimer));
        EXPECT_EQ(fresh.Period(kStayTimer), 1000u);

        // The stay timer is fired directly, since no simulated time needs to pass for the change.
        ASSERT_TRUE(s.OnTimer(kStayTimer));
        EXPECT_FALSE(fresh.Period(kStayTimer));
        EXPECT_EQ(fresh.Period(kSlideOutTimer), c.interval);
        while (s.m_nState != kHidden)
            ASSERT_TRUE(s.OnTimer(kSlideOutTimer));
        EXPECT_EQ(s.m_ptCurrent, c.start);
        EXPECT_FALSE(fresh.visible);
        // Once the popup is out, the slide has stopped every timer it started.
        EXPECT_TRUE(fresh.timers.empty());
    }
}

TEST_F(NotifierSlideTest, BottomTaskbarExampleTakesItsTimes)
{
    slide.SetBitmapSize({ 200, 150 });
    slide.SlideIn(300, 1000, 300, { kScreen, { 0, 0, 1024, 738 } });
    EXPECT_EQ(TickUntil([&] { return slide.m_nState == kShown; }), 151); // 150 steps and the tick that stops
    // 151 ticks of 2 ms end at 302. The stay falls due at 1302. The first slide-out tick, which
    // makes the state disappearing, comes at 1304. The last of 151 slide-out ticks, at 1604, hides
    // the popup.
    EXPECT_EQ(window.now, 302u);
    TickUntil([&] { return slide.m_nState == kDisappearing; });
    EXPECT_EQ(window.now, 302u + 1000u + 2u);
    TickUntil([&] { return slide.m_nState == kHidden; });
    EXPECT_EQ(window.now, 302u + 1000u + 302u);
}

// A way longer in steps than its time in ms has a step period of 0 ms: it
// ticks every millisecond and still takes its time.
TEST_F(NotifierSlideTest, ZeroPeriodSlidesTakeTheirTime)
{
    // A picture height and the in and out times in ms. Every case has more pixels than ms, so the
    // step period is 0 and the timer is started at 1 ms.
    struct Case {
        int height;
        std::uint32_t show;
        std::uint32_t hide;
    };
    for (const Case c : { Case { 400, 300, 300 }, Case { 301, 300, 150 }, Case { 1000, 7, 999 }, Case { 400, 0, 0 } }) {
        SCOPED_TRACE(std::to_string(c.height) + " px in " + std::to_string(c.show) + " ms");
        FakeWindow fresh;
        CNotifierSlide s(fresh);
        s.SetBitmapSize({ 200, c.height });
        s.SlideIn(c.show, 0, c.hide, { kScreen, { 0, 0, 1024, 738 } });
        EXPECT_EQ(s.m_dwShowInterval, 0u);
        EXPECT_EQ(fresh.Period(kSlideInTimer), 1u);
        int ticks = 0;
        while (s.m_ptCurrent.y > 738 - c.height && ticks < 100000) {
            ASSERT_TRUE(s.OnTimer(kSlideInTimer));
            ++ticks;
        }
        // 400 px in 300 ms takes 300 ticks, so some ticks move more than one pixel. A time of 0
        // still takes 1 tick.
        EXPECT_EQ(ticks, std::max<int>(1, static_cast<int>(c.show)));
        EXPECT_EQ(s.m_ptCurrent.y, 738 - c.height);

        // The tick after arrival switches to shown, and firing the stay timer directly starts the
        // slide-out.
        s.OnTimer(kSlideInTimer);
        ASSERT_EQ(s.m_nState, kShown);
        s.OnTimer(kStayTimer);
        ticks = 0;
        while (s.m_ptCurrent.y < 738 && ticks < 100000) {
            ASSERT_TRUE(s.OnTimer(kSlideOutTimer));
            ++ticks;
        }
        EXPECT_EQ(ticks, std::max<int>(1, static_cast<int>(c.hide)));
    }
}

TEST_F(NotifierSlideTest, ClickHalfwayInSlidesBackOutFromThere)
{
    slide.SetBitmapSize({ 200, 150 });
    slide.SlideIn(300, 1000, 300, { kScreen, { 0, 0, 1024, 738 } });
    // 75 one-pixel steps from the start y of 738 reach 663, halfway up the 150 px.
    for (int i = 0; i < 75; ++i)
        slide.OnTimer(kSlideInTimer);
    ASSERT_EQ(slide.m_ptCurrent, (PixelPoint { 824, 663 }));

    // SlideOut stops the slide-in timer and starts the slide-out with the same 2 ms period.
    slide.SlideOut();
    EXPECT_FALSE(window.Period(kSlideInTimer));
    EXPECT_EQ(window.Period(kSlideOutTimer), 2u);
    // The first slide-out tick already steps one pixel down and makes the state disappearing.
    slide.OnTimer(kSlideOutTimer);
    EXPECT_EQ(slide.m_nState, kDisappearing);
    EXPECT_EQ(slide.m_ptCurrent, (PixelPoint { 824, 664 }));
    // 74 more steps from 664 to 738, plus the tick that stops, make 75.
    EXPECT_EQ(TickUntil([&] { return slide.m_nState == kHidden; }), 75);
    EXPECT_EQ(slide.m_ptCurrent, (PixelPoint { 824, 738 }));
    EXPECT_FALSE(window.visible);
    EXPECT_TRUE(window.timers.empty());
}

TEST_F(NotifierSlideTest, SlideInWhileSlidingOutGoesBackAndStaysAgain)
{
    slide.SetBitmapSize({ 200, 150 });
    const Desktop desktop { kScreen, { 0, 0, 1024, 738 } };
    slide.SlideIn(300, 1000, 300, desktop);
    TickUntil([&] { return slide.m_nState == kShown; });
    slide.SlideOut();
    // From the shown y of 588, 40 slide-out ticks reach 628.
    for (int i = 0; i < 40; ++i)
        slide.OnTimer(kSlideOutTimer);
    ASSERT_EQ(slide.m_ptCurrent, (PixelPoint { 824, 628 }));

    const int redraws = window.redraws;
    // Going out, a SlideIn jumps back to the shown place with a redraw instead of sliding. It
    // stops the slide-out timer, restarts the stay and leaves the state disappearing.
    slide.SlideIn(300, 1000, 300, desktop);
    EXPECT_EQ(slide.m_ptCurrent, (PixelPoint { 824, 588 }));
    EXPECT_EQ(window.place, (PixelPoint { 824, 588 }));
    EXPECT_GT(window.redraws, redraws);
    EXPECT_EQ(slide.m_nState, kDisappearing);
    EXPECT_FALSE(window.Period(kSlideOutTimer));
    EXPECT_EQ(window.Period(kStayTimer), 1000u);

    // After the stay it slides out again, all the way.
    const std::uint64_t back = window.now;
    TickUntil([&] { return slide.m_nState == kHidden; });
    // The stay of 1000 ms, then 151 slide-out ticks of 2 ms: 150 steps and the tick that stops.
    EXPECT_EQ(window.now, back + 1000 + 300 + 2);
    EXPECT_EQ(slide.m_ptCurrent, slide.m_ptStart);
}

TEST_F(NotifierSlideTest, SlideInWhileInOnlyRedrawsAndRestartsTheStay)
{
    slide.SetBitmapSize({ 200, 150 });
    const Desktop desktop { kScreen, { 0, 0, 1024, 738 } };
    slide.SlideIn(300, 1000, 300, desktop);
    for (int i = 0; i < 10; ++i)
        slide.OnTimer(kSlideInTimer);
    const PixelPoint halfway = slide.m_ptCurrent;
    // While the popup slides in, a SlideIn leaves the position and the slide-in period as they are
    // and only redraws.
    slide.SlideIn(300, 1000, 300, desktop);
    EXPECT_EQ(slide.m_ptCurrent, halfway);
    EXPECT_EQ(window.redraws, 1);
    EXPECT_EQ(window.Period(kSlideInTimer), 2u);

    TickUntil([&] { return slide.m_nState == kShown; });
    // 900 ms after arrival the first stay, 1000 ms long, has not fired, and the new SlideIn
    // replaces it with a 500 ms stay counted from the current now.
    window.now += 900;
    slide.SlideIn(300, 500, 300, desktop);
    EXPECT_EQ(window.redraws, 2);
    EXPECT_EQ(window.Period(kStayTimer), 500u);
    EXPECT_EQ(window.timers.at(kStayTimer).due, window.now + 500);
}

TEST_F(NotifierSlideTest, WithoutAPictureNothingHappens)
{
    // A zero in either dimension counts as no picture.
    for (const PixelSize size : { PixelSize { 0, 0 }, PixelSize { 200, 0 }, PixelSize { 0, 150 } }) {
        FakeWindow fresh;
        CNotifierSlide s(fresh);
        s.SetBitmapSize(size);
        s.SlideIn(300, 1000, 300, { kScreen, kScreen });
        EXPECT_TRUE(fresh.timers.empty());
        EXPECT_EQ(s.m_nState, kHidden);
        EXPECT_FALSE(fresh.visible);
    }
}

TEST_F(NotifierSlideTest, HideNowStopsEveryTimerAndKeepsThePlace)
{
    slide.SetBitmapSize({ 200, 150 });
    const Desktop desktop { kScreen, { 0, 0, 1024, 738 } };
    // Before the first step: the popup must not come after all.
    slide.SlideIn(300, 1000, 300, desktop);
    // Here HideNow stops the slide-in timer before any step is taken.
    slide.HideNow();
    EXPECT_TRUE(window.timers.empty());

    slide.SlideIn(300, 1000, 300, desktop);
    TickUntil([&] { return slide.m_nState == kShown; });
    // A click while in leaves the stay running; the next popup must not
    // be sent out early by it.
    slide.SlideOut();
    const PixelPoint place = slide.m_ptCurrent;
    // HideNow stops the stay and the slide-out timer and hides the popup, leaving it where it was
    // instead of moving it back to the start.
    slide.HideNow();
    EXPECT_TRUE(window.timers.empty());
    EXPECT_FALSE(window.visible);
    EXPECT_EQ(slide.m_nState, kHidden);
    EXPECT_EQ(slide.m_ptCurrent, place);
}

TEST_F(NotifierSlideTest, OtherTimerIdsAreNotTheSlides)
{
    // OnTimer returns false for ids that are not the slide's timers, here 0, 4 and 1001, even when
    // nothing has been started.
    EXPECT_FALSE(slide.OnTimer(0));
    EXPECT_FALSE(slide.OnTimer(4));
    EXPECT_FALSE(slide.OnTimer(1001));
}

} // namespace
