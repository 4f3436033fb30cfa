// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/BackgroundRenderer.h"

#include "base/QtPixelGeometry.h"
#include "viewer/engines/ColourManagement.h"
#include "viewer/engines/RenderCancellation.h"
#include "viewer/engines/SizeRefusal.h"

#include <QSocketNotifier>
#include <algorithm>
#include <atomic>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// One process-wide lock serialises every decode. HoldOff hands this lock to callers so they can
// run with no render in progress.
std::mutex& OneDecodeAtATime()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

// A Job is shared between the GUI thread and the worker. Only `cancelled` changes after
// construction, and it is atomic because both threads read and set it.
struct CBackgroundRenderer::Job {
    Job(RenderOrder what, bool roughFirst)
        : order(std::move(what))
        , coarseFirst(roughFirst)
    {
    }

    const RenderOrder order;
    // The view waits for it: a rough page, where there is one, comes first.
    const bool coarseFirst;
    std::atomic<bool> cancelled { false };
};

// Finished carries a result from the worker to the GUI thread; `coarse` marks a rough preview
// rather than the full piece.
struct CBackgroundRenderer::Finished {
    std::shared_ptr<Job> job;
    RenderedPiece piece;
    bool coarse = false;
};

CBackgroundRenderer::CBackgroundRenderer(QObject* parent)
    : QObject(parent)
    , m_doorbell(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    // One worker: decodes run one at a time anyway (see OneDecodeAtATime),
    // and the decoders and the colour transform spread their own work over
    // the cores. Its hand-overs are plain mutexes and a file descriptor,
    // which thread checkers see through.
    if (m_doorbell < 0)
        qFatal("skinview: no eventfd for the render worker");
    // The notifier fires on the GUI thread's event loop whenever the eventfd counter is nonzero,
    // so DeliverFinished always runs on that thread.
    m_doorbellNotifier = std::make_unique<QSocketNotifier>(m_doorbell, QSocketNotifier::Read);
    connect(m_doorbellNotifier.get(), &QSocketNotifier::activated, this, &CBackgroundRenderer::DeliverFinished);
    // The worker starts last, after the eventfd and the notifier it hands results through already
    // exist.
    m_worker = std::thread(&CBackgroundRenderer::Work, this);
}

CBackgroundRenderer::~CBackgroundRenderer()
{
    // Cancelling first makes a render already running drop its result. Because the worker checks
    // m_bStopping before taking a job, anything left in the queue is never started.
    CancelAll();
    {
        const std::lock_guard lock(m_mutex);
        m_bStopping = true;
    }
    m_wake.notify_all();
    m_worker.join();
    // The notifier goes before the descriptor is closed, so it never watches a closed eventfd.
    // Results still waiting in m_finished are never delivered.
    m_doorbellNotifier.reset();
    close(m_doorbell);
}

// Asking for the order already on view does nothing. Otherwise the old view job is cancelled and a
// prefetch of the same order is promoted instead of queued again. That promoted job keeps
// coarseFirst false, so it gives no preview. Every other ahead job is cancelled, which leaves the
// ahead list empty.
void CBackgroundRenderer::Render(RenderOrder order)
{
    if (m_viewJob && m_viewJob->order == order)
        return;
    if (m_viewJob)
        m_viewJob->cancelled = true;
    m_viewJob.reset();
    for (std::shared_ptr<Job>& ahead : m_aheadJobs) {
        // `!m_viewJob` lets only the first matching ahead job be promoted.
        if (ahead->order == order && !m_viewJob)
            m_viewJob = ahead;
        else
            ahead->cancelled = true;
    }
    m_aheadJobs.clear();
    if (m_viewJob)
        return;
    m_viewJob = std::make_shared<Job>(std::move(order), true);
    Queue(m_viewJob, true);
}

void CBackgroundRenderer::Prefetch(RenderOrder order)
{
    const auto same = [&](const std::shared_ptr<Job>& job) { return job && job->order == order; };
    // An order already on view or already ahead is not queued twice.
    if (same(m_viewJob) || std::any_of(m_aheadJobs.begin(), m_aheadJobs.end(), same))
        return;
    m_aheadJobs.push_back(std::make_shared<Job>(std::move(order), false));
    Queue(m_aheadJobs.back(), false);
}

// Only the view job is cancelled; prefetches keep running.
void CBackgroundRenderer::Withdraw()
{
    if (m_viewJob)
        m_viewJob->cancelled = true;
    m_viewJob.reset();
}

void CBackgroundRenderer::CancelAll()
{
    Withdraw();
    for (const std::shared_ptr<Job>& ahead : m_aheadJobs)
        ahead->cancelled = true;
    m_aheadJobs.clear();
}

// CancelAll runs first, and then this blocks until any decode in progress finishes. While the
// caller holds the lock, the worker cannot start another decode.
std::unique_lock<std::mutex> CBackgroundRenderer::HoldOff()
{
    CancelAll();
    return std::unique_lock(OneDecodeAtATime());
}

void CBackgroundRenderer::Queue(const std::shared_ptr<Job>& job, bool forView)
{
    {
        const std::lock_guard lock(m_mutex);
        // Cancelled jobs leave the queue here rather than wait their turn.
        std::erase_if(m_queue, [](const std::shared_ptr<Job>& waiting) { return waiting->cancelled.load(); });
        // View jobs go to the front, so the worker takes one next; prefetches wait in first-in,
        // first-out order behind them.
        if (forView)
            m_queue.push_front(job);
        else
            m_queue.push_back(job);
    }
    m_wake.notify_one();
}

void CBackgroundRenderer::Work()
{
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(m_mutex);
            // The predicate guards against spurious wakeups. m_bStopping is checked before the
            // queue, so stopping wins even when jobs are waiting.
            m_wake.wait(lock, [this] { return m_bStopping || !m_queue.empty(); });
            if (m_bStopping)
                return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        RenderedPiece result { job->order, {}, {}, ViewerErrorKind::None };
        {
            const std::lock_guard decoding(OneDecodeAtATime());
            // This check comes after taking the decode lock, because a job may be cancelled while
            // it waits for the lock, for example by HoldOff.
            if (job->cancelled)
                continue;
            const RenderCancellation::Scope scope(job->cancelled);
            // The preview is made and handed over before the full render, under the same decode
            // lock.
            if (job->coarseFirst)
                DeliverCoarse(job);
            const SizeRefusal::Watch refusals;
            const RenderOrder& order = job->order;
            result.piece
                = ColourManagement::Render(*order.source, order.pageIndex, QtPixelGeometry::ToQSize(order.rendered),
                    QtPixelGeometry::ToQRect(order.rect), order.profile, result.reason);
            // A null image counts as TooLarge only if the size watch saw a refusal during this
            // render; otherwise it counts as Damaged.
            if (result.piece.isNull())
                result.kind = refusals.Refused() ? ViewerErrorKind::TooLarge : ViewerErrorKind::Damaged;
        }
        // Cancellation can arrive during the render itself, so it is checked again before the
        // hand-over. Deliver checks once more on the GUI thread.
        if (job->cancelled)
            continue;
        Hand(std::move(job), std::move(result), false);
    }
}

void CBackgroundRenderer::DeliverCoarse(const std::shared_ptr<Job>& job)
{
    const RenderOrder& order = job->order;
    QString reason;
    QImage rough = ColourManagement::RenderCoarse(
        *order.source, order.pageIndex, QtPixelGeometry::ToQSize(order.rendered), order.profile, reason);
    if (!rough.isNull() && !job->cancelled)
        Hand(job, { order, std::move(rough), {}, ViewerErrorKind::None }, true);
}

void CBackgroundRenderer::Hand(std::shared_ptr<Job> job, RenderedPiece piece, bool coarse)
{
    {
        const std::lock_guard lock(m_mutex);
        m_finished.push_back({ std::move(job), std::move(piece), coarse });
    }
    const uint64_t one = 1;
    // The eventfd adds up every write, so several hand-overs made before the GUI thread reads
    // produce a single activation.
    [[maybe_unused]] const ssize_t rung = write(m_doorbell, &one, sizeof one);
}

void CBackgroundRenderer::DeliverFinished()
{
    uint64_t rings = 0;
    // Reading resets the counter to zero. Swapping then takes every pending result at once and
    // releases the lock before any signal is emitted.
    [[maybe_unused]] const ssize_t heard = read(m_doorbell, &rings, sizeof rings);
    std::vector<Finished> finished;
    {
        const std::lock_guard lock(m_mutex);
        finished.swap(m_finished);
    }
    for (Finished& done : finished) {
        // Full results go through Deliver. A preview is emitted only for the live view job, so
        // stale previews are dropped.
        if (!done.coarse)
            Deliver(done.job, std::move(done.piece));
        else if (!done.job->cancelled && done.job == m_viewJob)
            emit Previewed(done.piece);
    }
}

void CBackgroundRenderer::Deliver(const std::shared_ptr<Job>& job, RenderedPiece piece)
{
    if (job->cancelled)
        return;
    if (job == m_viewJob) {
        // The view job is cleared before emitting, so a later Render of the same order starts a
        // new job instead of being ignored.
        m_viewJob.reset();
        emit Rendered(piece);
        return;
    }
    const auto ahead = std::find(m_aheadJobs.begin(), m_aheadJobs.end(), job);
    // A prefetch that is no longer listed has been superseded, and its result is dropped.
    if (ahead == m_aheadJobs.end())
        return;
    m_aheadJobs.erase(ahead);
    emit Prefetched(piece);
}
