// SPDX-License-Identifier: GPL-3.0-or-later
// The worker that renders for the view: a newer order cancels the older,
// whose piece never arrives; a render ahead is taken over; a save holds the
// renders off; and nothing of it outlives the renderer.

#include "viewer/BackgroundRenderer.h"
#include "viewer/engines/PageSource.h"
#include "viewer/engines/RenderCancellation.h"
#include "viewer/engines/SizeRefusal.h"

#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

// Pages that take `steps` x 5 ms each to render, checking for cancellation
// between the steps as a decoder does between rows; page i is filled with
// the colour i.
class CSteppedSource final : public CPageSource {
public:
    // The vector's size is the page count, and entry i is page i's number of 5 ms steps.
    explicit CSteppedSource(std::vector<int> steps)
        : m_steps(std::move(steps))
    {
    }

    int PageCount() const override { return static_cast<int>(m_steps.size()); }
    QSize PageSize(int) const override { return { 40, 30 }; }
    // Counts the start, then checks for cancellation before each step, so a cancel is seen within
    // about 5 ms. A cancelled render counts itself, reports kCancelled and returns a null image.
    // Otherwise it fills the clip, cut to the page, with the page index: page 1 becomes
    // 0x00000001, which RGB32 reads back with full alpha as 0xFF000001.
    QImage Render(int index, QSize size, QRect clip, QString& error) override
    {
        ++started;
        for (int step = 0; step < m_steps[static_cast<size_t>(index)]; ++step) {
            if (RenderCancellation::IsRequested()) {
                ++cancelled;
                error = RenderCancellation::kCancelled;
                return {};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ++finished;
        QImage image(clip.intersected(QRect(QPoint(0, 0), size)).size(), QImage::Format_RGB32);
        image.fill(static_cast<uint>(index));
        return image;
    }

    // Atomic because the renders run on the renderer's worker while the test thread reads the
    // counts.
    std::atomic<int> started { 0 };
    std::atomic<int> cancelled { 0 };
    std::atomic<int> finished { 0 };

private:
    std::vector<int> m_steps;
};

// 100000 steps of 5 ms take over eight minutes.
constexpr int kForever = 100000; // steps: only cancellation ends it

// Asks for the whole 40 x 30 page at that size, with the clip covering it all and the last field
// left at its default.
RenderOrder PageOf(const std::shared_ptr<CPageSource>& source, int index)
{
    return { source, index, { 40, 30 }, { 0, 0, 40, 30 }, {} };
}

// Runs the event loop for up to 10 s until `count` renders have begun; a false result lets ASSERT
// end the test.
bool Started(const CSteppedSource& source, int count)
{
    return QTest::qWaitFor([&] { return source.started >= count; }, 10000);
}

TEST(BackgroundRenderer, ANewerOrderCancelsTheOlderWhosePieceNeverArrives)
{
    const auto source = std::make_shared<CSteppedSource>(std::vector<int> { kForever, 2 });
    CBackgroundRenderer renderer;
    QSignalSpy rendered(&renderer, &CBackgroundRenderer::Rendered);

    renderer.Render(PageOf(source, 0));
    // The second order must come while the first renders, so that it cancels a running render and
    // does not only take its place in a queue.
    ASSERT_TRUE(Started(*source, 1));
    EXPECT_TRUE(renderer.IsRendering());
    renderer.Render(PageOf(source, 1));
    ASSERT_TRUE(rendered.wait(10000));
    QTest::qWait(100); // anything late would have come by now

    ASSERT_EQ(rendered.count(), 1);
    const auto piece = rendered.at(0).at(0).value<RenderedPiece>();
    EXPECT_EQ(piece.order.pageIndex, 1);
    EXPECT_EQ(piece.piece.pixel(0, 0), 0xFF000001u);
    // `cancelled` is checked as well as the one arrival, so the first render must have stopped in
    // its steps and not just been dropped.
    EXPECT_EQ(source->cancelled, 1) << "the first render stopped in its steps";
    EXPECT_FALSE(renderer.IsRendering());
}

TEST(BackgroundRenderer, AnErrorOnTheWorkerArrivesWithItsReasonAndKind)
{
    // A page whose data breaks, and one that a decoder refuses for its
    // size, deep down where only words reach the engine.
    class CFailingSource final : public CPageSource {
    public:
        explicit CFailingSource(bool tooLarge)
            : m_bTooLarge(tooLarge)
        {
        }
        int PageCount() const override { return 1; }
        QSize PageSize(int) const override { return { 40, 30 }; }
        // Only the too-large case calls SizeRefusal::Mark; both cases give back words and a null
        // image, so the test shows that the mark alone makes the kind TooLarge rather than
        // Damaged.
        QImage Render(int, QSize, QRect, QString& error) override
        {
            if (m_bTooLarge)
                SizeRefusal::Mark();
            error = m_bTooLarge ? QStringLiteral("the part is too large") : QStringLiteral("the data breaks off");
            return {};
        }

    private:
        bool m_bTooLarge;
    };
    for (const bool tooLarge : { false, true }) {
        // A fresh renderer and spy for each case, so the first case's piece cannot be read in the
        // second.
        CBackgroundRenderer renderer;
        QSignalSpy rendered(&renderer, &CBackgroundRenderer::Rendered);
        renderer.Render(PageOf(std::make_shared<CFailingSource>(tooLarge), 0));
        ASSERT_TRUE(rendered.wait(10000));
        const auto piece = rendered.at(0).at(0).value<RenderedPiece>();
        EXPECT_TRUE(piece.piece.isNull());
        EXPECT_EQ(piece.reason, tooLarge ? "the part is too large" : "the data breaks off");
        EXPECT_EQ(piece.kind, tooLarge ? ViewerErrorKind::TooLarge : ViewerErrorKind::Damaged);
    }
}

// A rough page, where the format gives one, comes to the view before the
// page; renders ahead give none.
TEST(BackgroundRenderer, ARoughPageComesBeforeThePage)
{
    class CRoughSource final : public CPageSource {
    public:
        int PageCount() const override { return 2; }
        QSize PageSize(int) const override { return { 40, 30 }; }
        QImage RenderCoarse(int, QSize, QString&) override
        {
            ++roughs;
            QImage rough(5, 4, QImage::Format_RGB32);
            rough.fill(Qt::red);
            return rough;
        }
        QImage Render(int, QSize size, QRect clip, QString&) override
        {
            QImage page(clip.intersected(QRect(QPoint(0, 0), size)).size(), QImage::Format_RGB32);
            page.fill(Qt::blue);
            return page;
        }
        std::atomic<int> roughs { 0 };
    };
    const auto source = std::make_shared<CRoughSource>();
    CBackgroundRenderer renderer;
    std::vector<std::string> arrivals;
    // Checked inside the handler, at the moment the rough piece arrives, since by then the page
    // must still be under way.
    QObject::connect(&renderer, &CBackgroundRenderer::Previewed, [&](const RenderedPiece& piece) {
        arrivals.push_back("rough " + std::to_string(piece.piece.width()));
        EXPECT_TRUE(renderer.IsRendering()) << "the page is still to come";
    });
    QObject::connect(&renderer, &CBackgroundRenderer::Rendered,
        [&](const RenderedPiece& piece) { arrivals.push_back("page " + std::to_string(piece.piece.width())); });
    QSignalSpy prefetched(&renderer, &CBackgroundRenderer::Prefetched);
    renderer.Render(PageOf(source, 0));
    // Waits for the renderer to go idle and not for a signal, so that both arrivals are recorded
    // before they are compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !renderer.IsRendering(); }, 10000));
    EXPECT_EQ(arrivals, (std::vector<std::string> { "rough 5", "page 40" }));

    renderer.Prefetch(PageOf(source, 1));
    ASSERT_TRUE(prefetched.wait(10000));
    // The one rough page is page 0's, so the render ahead of page 1 made none.
    EXPECT_EQ(source->roughs, 1) << "a render ahead needs no rough page";
}

TEST(BackgroundRenderer, TheViewTakesOverARenderAheadOfThePieceItWants)
{
    // Page 0 takes one step, page 1 twenty (about 100 ms), and page 2 never ends on its own.
    const auto source = std::make_shared<CSteppedSource>(std::vector<int> { 1, 20, kForever });
    CBackgroundRenderer renderer;
    QSignalSpy rendered(&renderer, &CBackgroundRenderer::Rendered);
    QSignalSpy prefetched(&renderer, &CBackgroundRenderer::Prefetched);

    renderer.Prefetch(PageOf(source, 0));
    ASSERT_TRUE(prefetched.wait(10000));
    EXPECT_EQ(prefetched.at(0).at(0).value<RenderedPiece>().order.pageIndex, 0);

    renderer.Prefetch(PageOf(source, 1));
    renderer.Prefetch(PageOf(source, 2));
    // Page 0's render is the first start, so two starts mean page 1's render ahead is running when
    // the view asks for it.
    ASSERT_TRUE(Started(*source, 2));
    renderer.Render(PageOf(source, 1));
    ASSERT_TRUE(rendered.wait(10000));
    QTest::qWait(100);
    EXPECT_EQ(rendered.count(), 1);
    EXPECT_EQ(rendered.at(0).at(0).value<RenderedPiece>().order.pageIndex, 1);
    EXPECT_EQ(prefetched.count(), 1) << "page 1 came for the view, page 2 was cancelled";
    // Page 0 and page 1 once each; `started` may reach 3 because page 2 can begin before its
    // cancellation.
    EXPECT_EQ(source->finished, 2) << "page 1 was rendered once";
    EXPECT_LE(source->started, 3);
}

TEST(BackgroundRenderer, ASaveHoldsTheRendersOffUntilItIsDone)
{
    const auto source = std::make_shared<CSteppedSource>(std::vector<int> { kForever });
    CBackgroundRenderer renderer;
    QSignalSpy rendered(&renderer, &CBackgroundRenderer::Rendered);
    renderer.Render(PageOf(source, 0));
    ASSERT_TRUE(Started(*source, 1));
    {
        // The cancel count is read right after HoldOff returns, so the render must have stopped
        // before the hold was given. Nothing arrives once the hold ends.
        const auto held = renderer.HoldOff();
        EXPECT_EQ(source->cancelled, 1) << "the render under way stopped before the save begins";
        EXPECT_FALSE(renderer.IsRendering());
    }
    QTest::qWait(100);
    EXPECT_EQ(rendered.count(), 0);
}

TEST(BackgroundRenderer, GoneWhileARenderRunsItLeavesNothingBehind)
{
    auto source = std::make_shared<CSteppedSource>(std::vector<int> { kForever });
    const std::weak_ptr<CPageSource> held = source;
    // Only the counters of `watched` are read, and only inside the block, while the renderer's
    // order keeps the source alive.
    const CSteppedSource& watched = *source;
    {
        CBackgroundRenderer renderer;
        renderer.Render(PageOf(source, 0));
        // From here the order is the only owner, so the expired weak pointer shows that the worker
        // released it.
        source.reset(); // the renderer's order holds the document now
        ASSERT_TRUE(Started(watched, 1));
    }
    // The worker has stopped, and with it the last hold on the document.
    EXPECT_TRUE(held.expired());
}

} // namespace
