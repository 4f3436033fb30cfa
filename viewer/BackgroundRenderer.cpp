#include "viewer/BackgroundRenderer.h"

#include "base/QtPixelGeometry.h"
#include "viewer/engines/ColourManagement.h"
#include "viewer/engines/RenderCancellation.h"

#include <QMetaObject>
#include <algorithm>
#include <atomic>

namespace {

// The view's render goes before renders ahead waiting in the queue.
constexpr int kViewPriority = 1;
constexpr int kAheadPriority = 0;

std::mutex& OneDecodeAtATime()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

struct CBackgroundRenderer::Job {
    explicit Job(RenderOrder what)
        : order(std::move(what))
    {
    }

    const RenderOrder order;
    std::atomic<bool> cancelled{false};
};

CBackgroundRenderer::CBackgroundRenderer(QObject* parent)
    : QObject(parent)
{
    // Decodes run one at a time anyway (see OneDecodeAtATime); the decoders
    // and the colour transform spread their own work over the cores.
    m_pool.setMaxThreadCount(1);
    m_pool.setObjectName(QStringLiteral("skinview render"));
}

CBackgroundRenderer::~CBackgroundRenderer()
{
    CancelAll();
    m_pool.waitForDone();
}

void CBackgroundRenderer::Render(RenderOrder order)
{
    if (m_viewJob && m_viewJob->order == order)
        return;
    if (m_viewJob)
        m_viewJob->cancelled = true;
    m_viewJob.reset();
    for (std::shared_ptr<Job>& ahead : m_aheadJobs) {
        if (ahead->order == order && !m_viewJob)
            m_viewJob = ahead;
        else
            ahead->cancelled = true;
    }
    m_aheadJobs.clear();
    if (m_viewJob)
        return;
    m_viewJob = std::make_shared<Job>(std::move(order));
    Start(m_viewJob, kViewPriority);
}

void CBackgroundRenderer::Prefetch(RenderOrder order)
{
    const auto same = [&](const std::shared_ptr<Job>& job) { return job && job->order == order; };
    if (same(m_viewJob) || std::any_of(m_aheadJobs.begin(), m_aheadJobs.end(), same))
        return;
    m_aheadJobs.push_back(std::make_shared<Job>(std::move(order)));
    Start(m_aheadJobs.back(), kAheadPriority);
}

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

std::unique_lock<std::mutex> CBackgroundRenderer::HoldOff()
{
    CancelAll();
    return std::unique_lock(OneDecodeAtATime());
}

void CBackgroundRenderer::Start(const std::shared_ptr<Job>& job, int priority)
{
    m_pool.start(
        [this, job] {
            RenderedPiece result{job->order, {}, {}};
            {
                const std::lock_guard decoding(OneDecodeAtATime());
                if (job->cancelled)
                    return;
                const RenderCancellation::Scope scope(job->cancelled);
                const RenderOrder& order = job->order;
                result.piece = ColourManagement::Render(*order.source, order.pageIndex,
                    QtPixelGeometry::ToQSize(order.rendered), QtPixelGeometry::ToQRect(order.rect), order.profile,
                    result.reason);
            }
            if (job->cancelled)
                return;
            // Delivered on the owner's thread, and dropped there should the
            // renderer be gone by then.
            QMetaObject::invokeMethod(
                this, [this, job, result = std::move(result)]() mutable { Deliver(job, std::move(result)); },
                Qt::QueuedConnection);
        },
        priority);
}

void CBackgroundRenderer::Deliver(const std::shared_ptr<Job>& job, RenderedPiece piece)
{
    if (job->cancelled)
        return;
    if (job == m_viewJob) {
        m_viewJob.reset();
        emit Rendered(piece);
        return;
    }
    const auto ahead = std::find(m_aheadJobs.begin(), m_aheadJobs.end(), job);
    if (ahead == m_aheadJobs.end())
        return;
    m_aheadJobs.erase(ahead);
    emit Prefetched(piece);
}
