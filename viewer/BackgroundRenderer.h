// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"
#include "viewer/engines/ViewerErrorKind.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QSocketNotifier;

class CPageSource;

// A part of a page to render: page `pageIndex` of `source` at `rendered`,
// only `rect` of it, in the colours of `profile` (the screen's).
struct RenderOrder {
    std::shared_ptr<CPageSource> source;
    int pageIndex = -1;
    PixelSize rendered;
    PixelRect rect;
    QByteArray profile;

    bool operator==(const RenderOrder&) const = default;
};

// What came of an order: the piece, or a null piece and why not, and what
// kind of failure that is. A piece may come with words all the same
// ("damaged: shown up to row 386").
struct RenderedPiece {
    RenderOrder order;
    QImage piece;
    QString reason;
    ViewerErrorKind kind = ViewerErrorKind::None;
};

// Renders pages on a worker thread, so the window stays live while a big
// page decodes. The view has one render under way at most: a newer order
// cancels the older, which then stops within a few rows and is never
// delivered. Where the format gives a rough page cheaply, the view's render
// delivers that first (Previewed), then the page. Renders ahead (the next page, the previous) run while the view
// waits for nothing. One decode runs at a time in the whole program, so the
// memory one decode may take is what all of them take together.
class CBackgroundRenderer final : public QObject {
    Q_OBJECT
public:
    explicit CBackgroundRenderer(QObject* parent = nullptr);
    // Cancels what is under way and waits for the worker to stop.
    ~CBackgroundRenderer() override;

    // Renders `order` for the view in place of what it asked for before. A
    // render ahead of the same piece under way is taken over; the others
    // are cancelled, as the view's render goes first.
    void Render(RenderOrder order);
    // Renders `order` ahead, to be delivered as Prefetched.
    void Prefetch(RenderOrder order);
    // Cancels the view's render; the renders ahead go on.
    void Withdraw();
    void CancelAll();
    // Whether a render for the view is under way.
    bool IsRendering() const { return m_viewJob != nullptr; }
    bool IsRenderingAhead() const { return !m_aheadJobs.empty(); }

    // Holds every render off while the lock lives, those under way cancelled
    // and stopped: for a save or split, which decodes on the calling thread.
    [[nodiscard]] std::unique_lock<std::mutex> HoldOff();

signals:
    // On the thread that owns the renderer (the user interface's).
    void Rendered(const RenderedPiece& piece);
    // The rough page ahead of the view's render; its piece is the whole
    // page at the piece's own size.
    void Previewed(const RenderedPiece& piece);
    void Prefetched(const RenderedPiece& piece);

private:
    struct Job;
    struct Finished;

    // For the view: ahead of every job waiting; else behind them.
    void Queue(const std::shared_ptr<Job>& job, bool forView);
    void Work();
    // On the worker: the rough page of the view's render, handed over.
    void DeliverCoarse(const std::shared_ptr<Job>& job);
    void Hand(std::shared_ptr<Job> job, RenderedPiece piece, bool coarse);
    void DeliverFinished();
    void Deliver(const std::shared_ptr<Job>& job, RenderedPiece piece);

    // The user interface's side: what it waits for.
    std::shared_ptr<Job> m_viewJob;
    std::vector<std::shared_ptr<Job>> m_aheadJobs;

    // Between the two threads, under m_mutex: the jobs to do and the ones
    // done. The worker rings m_doorbell (an eventfd) for each one done.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Job>> m_queue;
    std::vector<Finished> m_finished;
    bool m_bStopping = false;
    int m_doorbell = -1;
    std::unique_ptr<QSocketNotifier> m_doorbellNotifier;
    std::thread m_worker;
};
