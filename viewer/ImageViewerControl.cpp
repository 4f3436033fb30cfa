// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/ImageViewerControl.h"

#include "base/FocusMark.h"
#include "base/QtFilePath.h"
#include "base/QtPixelGeometry.h"
#include "viewer/BusyCursor.h"
#include "viewer/engines/ColourManagement.h"
#include "viewer/engines/PageSource.h"
#include "viewer/save/DocumentSaver.h"
#include "viewer/save/TiffSplitter.h"
#include "viewer/view/PieceMapping.h"
#include "viewer/view/ScrollBarLayout.h"
#include "viewer/view/ViewGeometry.h"

#include <QAccessibleWidget>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QWheelEvent>
#include <cmath>
#include <utility>

namespace {

const QColor kBackground(0x30, 0x30, 0x33);
const QColor kMessageText(0xE0, 0xE0, 0xE0);
const QColor kNoteBackground(0x20, 0x20, 0x22, 0xD0);
// Dark bars with a light rim stand out on white pages and on the dark
// background alike.
const QColor kTrack(0x00, 0x00, 0x00, 0x40);
const QColor kThumb(0x38, 0x38, 0x3C, 0xD0);
const QColor kRim(0xFF, 0xFF, 0xFF, 0x90);
constexpr int kWheelStep = 80; // pixels per notch

// Pages rendered whole below this area are scrolled without rendering
// again; larger ones are rendered around the visible part only.
constexpr int64_t kWholePagePixels = 16 << 20;
// A render that takes longer than this shows that it runs; shorter ones
// come without a flicker.
constexpr int kProgressDelayMs = 300;
constexpr int kProgressTickMs = 80;
const QColor kProgress(0xE0, 0xE0, 0xE0, 0xB0);
// The zoom percentage shows this long after each change of the zoom.
constexpr int kZoomBadgeMs = 1000;
constexpr int kBadgeMargin = 8;
// Transparent parts of a page show on squares of two greys, which neither
// a dark nor a light picture disappears into.
constexpr int kCheckerSquare = 8;
const QColor kCheckerLight(0xCC, 0xCC, 0xCC);
const QColor kCheckerDark(0x99, 0x99, 0x99);

PixelPoint ToPixelPoint(QPoint point)
{
    return { point.x(), point.y() };
}

} // namespace

using namespace QtPixelGeometry;

namespace {

// A screen reader reads the view as the image it shows (its name and
// description are the window's to give).
QAccessibleInterface* ViewAccessible(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<CImageViewerControl*>(object))
        return new QAccessibleWidget(view, QAccessible::Graphic);
    return nullptr;
}

} // namespace

CImageViewerControl::CImageViewerControl(QWidget* parent)
    : QWidget(parent)
{
    static const bool readable = [] {
        QAccessible::installFactory(&ViewAccessible);
        return true;
    }();
    (void)readable;
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_renderer, &CBackgroundRenderer::Rendered, this, &CImageViewerControl::OnRendered);
    connect(&m_renderer, &CBackgroundRenderer::Prefetched, this, &CImageViewerControl::OnPrefetched);
    connect(&m_renderer, &CBackgroundRenderer::Previewed, this, &CImageViewerControl::OnPreviewed);
}

CImageViewerControl::~CImageViewerControl() = default;

std::unique_ptr<CImageViewer> CreateImageViewer(QWidget* parent)
{
    return std::make_unique<CImageViewerControl>(parent);
}

std::filesystem::path CImageViewerControl::Resolve(const QString& file) const
{
    if (file.isEmpty())
        return {};
    QFileInfo info(file);
    if (info.isRelative())
        info = QFileInfo(QDir(m_browseFolder.isEmpty() ? QDir::currentPath() : m_browseFolder), file);
    return QtFilePath::FromQt(QDir::cleanPath(info.absoluteFilePath()));
}

void CImageViewerControl::Fail(ViewerErrorKind kind, const QString& message)
{
    m_renderer.CancelAll();
    StopWaiting();
    m_lastErrorKind = kind;
    m_lastError = message;
    m_message = message;
    m_note.clear();
    m_frame = {};
    m_heldDrawing.reset();
    m_pieces.Clear();
    update();
}

void CImageViewerControl::HoldFrame()
{
    if (!m_frame.image.isNull() && !m_heldDrawing)
        m_heldDrawing = m_lastDrawing;
    if (!m_heldDrawing)
        m_frame = {};
}

void CImageViewerControl::Show(const CPieceCache::Piece& piece)
{
    m_frame = piece;
    m_heldDrawing.reset();
    // A page shown in part says so below it, without stopping the user.
    m_note = piece.note;
    m_pieces.Store(piece);
    update();
}

void CImageViewerControl::StopWaiting()
{
    m_progressDelay.stop();
    m_progressTick.stop();
    if (m_renderer.IsRendering())
        return;
    for (const std::function<void()>& then : std::exchange(m_whenFrameShown, {}))
        then();
}

void CImageViewerControl::WhenFrameShown(std::function<void()> then)
{
    if (m_renderer.IsRendering())
        m_whenFrameShown.push_back(std::move(then));
    else
        then();
}

bool CImageViewerControl::Follow(const COpenDocument::Outcome& outcome)
{
    if (outcome.replaced) {
        StopAnimation();
        m_nPlaysDone = 0;
        m_bPlayWhenShown = m_document.Source() && m_document.Source()->Timing().IsAnimated();
        m_turn = {}; // another file shows upright, as its document does
        m_renderer.CancelAll();
        HoldFrame();
        m_pieces.Clear();
        m_message.clear();
    }
    if (!outcome.error.isEmpty()) {
        m_lastError = outcome.error;
        m_lastErrorKind = outcome.kind;
    } else if (outcome.chosen) {
        m_lastErrorKind = ViewerErrorKind::None;
    }
    if (outcome.unreadable) {
        Fail(outcome.kind, outcome.error);
        return false;
    }
    if (!outcome.chosen) {
        if (outcome.replaced) {
            m_frame = {};
            m_heldDrawing.reset();
        }
        update();
        return false;
    }
    ShowChosenPage();
    return outcome.error.isEmpty();
}

void CImageViewerControl::ShowChosenPage()
{
    // The dialog shows the current page again before every step: what is
    // rendered of it already is kept.
    if (m_frame.pageIndex != m_document.PageIndex())
        HoldFrame();
    m_scroll = {};
    m_message.clear();
    Refresh();
    update();
}

void CImageViewerControl::SetFileName(const QString& file)
{
    Follow(m_document.Open(Resolve(file)));
}

int16_t CImageViewerControl::ShowPage(const QString& file, int16_t page)
{
    // A page command stops an animation on the frame it asks for. Before
    // the animation starts, the page that the opening chose lets it start.
    if (m_animation.isActive() || (m_bPlayWhenShown && page != CurrentPage()))
        StopAnimation();
    return Follow(m_document.ShowPage(Resolve(file), page)) ? 1 : 0;
}

int16_t CImageViewerControl::GetPageCount()
{
    return static_cast<int16_t>(m_document.PageCount());
}

void CImageViewerControl::SetViewMode(int16_t mode)
{
    const PixelSize oldScaled = ScaledSize();
    const int oldPercent = CurrentPercent();
    if (!m_zoom.SetViewMode(mode))
        return;
    m_scroll = ViewGeometry::ScrollKeepingCentre(oldScaled, ScaledSize(), ViewSize(), m_scroll);
    ZoomChanged(oldPercent);
}

void CImageViewerControl::ChangeZoom(void (CZoomState::*change)(PixelSize, PixelSize), std::optional<PixelPoint> anchor)
{
    const PixelSize oldScaled = ScaledSize();
    const int oldPercent = CurrentPercent();
    (m_zoom.*change)(m_document.PageSize(), ViewSize());
    m_scroll = anchor ? ViewGeometry::ScrollKeepingPoint(oldScaled, ScaledSize(), ViewSize(), m_scroll, *anchor)
                      : ViewGeometry::ScrollKeepingCentre(oldScaled, ScaledSize(), ViewSize(), m_scroll);
    ZoomChanged(oldPercent);
}

void CImageViewerControl::ZoomChanged(int oldPercent)
{
    Refresh();
    update();
    if (CurrentPercent() == oldPercent || CurrentPercent() == 0)
        return;
    m_zoomBadge.start(kZoomBadgeMs, this);
    if (m_onZoomChanged)
        m_onZoomChanged();
}

std::optional<PixelPoint> CImageViewerControl::PointerOverView() const
{
    // Only a pointer resting on the view anchors a zoom: one on a zoom
    // button zooms about the centre.
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    if (!underMouse() || !rect().contains(pointer))
        return std::nullopt;
    return ToPixelPoint(pointer);
}

void CImageViewerControl::ZoomIn()
{
    ChangeZoom(&CZoomState::ZoomIn, PointerOverView());
}

void CImageViewerControl::ZoomOut()
{
    ChangeZoom(&CZoomState::ZoomOut, PointerOverView());
}

int CImageViewerControl::CurrentPercent() const
{
    return m_document.PageSize().IsEmpty() ? 0 : static_cast<int>(std::lround(CurrentZoom() * 100));
}

void CImageViewerControl::SetOpenOption(int32_t)
{
    // Only the normal opening (1) exists, and nothing reads the option
    // back: every value is taken and changes nothing.
}

int16_t CImageViewerControl::SaveAs(const QString& file, const QString& format, int16_t width, int16_t height)
{
    if (!m_document.HasPage()) {
        m_lastError = QStringLiteral("no page is shown");
        return 0;
    }
    if (file.isEmpty()) {
        m_lastError = QStringLiteral("the output has no name");
        return 0;
    }
    bool saved = false;
    {
        const auto noRenders = m_renderer.HoldOff();
        CBusyCursor busy(CBusyCursor::Wait::Long);
        saved = DocumentSaver::Save(
            *m_document.Source(), m_document.PageIndex(), Resolve(file), format, width, height, m_lastError);
    }
    Refresh(); // a render the save cancelled is ordered again
    return saved ? 1 : 0;
}

bool CImageViewerControl::SplitTiff(const QString& source, int16_t page, const QString& first, const QString& second)
{
    const std::filesystem::path firstPath = Resolve(first);
    const std::filesystem::path secondPath = Resolve(second);
    if (firstPath.empty() || secondPath.empty()) {
        m_lastError = QStringLiteral("an output has no name");
        return false;
    }
    bool split = false;
    {
        const auto noRenders = m_renderer.HoldOff();
        CBusyCursor busy(CBusyCursor::Wait::Long);
        split = TiffSplitter::Split(Resolve(source), page, firstPath, secondPath, m_lastError);
    }
    Refresh();
    return split;
}

void CImageViewerControl::TurnView(ViewTurn::Step step)
{
    if (!m_document.HasPage())
        return;
    const int oldPercent = CurrentPercent();
    m_turn.Apply(step);
    m_document.SetViewOrientation(m_turn.Orientation());
    // Nothing rendered before shows the page as it shows now.
    m_renderer.CancelAll();
    m_pieces.Clear();
    m_frame = {};
    m_heldDrawing.reset();
    m_scroll = {};
    ZoomChanged(oldPercent);
}

void CImageViewerControl::StopAnimation()
{
    m_animation.stop();
    m_bPlayWhenShown = false;
}

void CImageViewerControl::ToggleAnimation()
{
    if (IsPlaying()) {
        StopAnimation();
        return;
    }
    if (!m_document.HasPage() || !m_document.Source()->Timing().IsAnimated())
        return;
    m_nPlaysDone = 0;
    m_animation.start(m_document.Source()->Timing().DelayMs(static_cast<std::size_t>(m_document.PageIndex())), this);
}

void CImageViewerControl::NextFrame()
{
    const AnimationTiming timing = m_document.Source()->Timing();
    int next = m_document.PageIndex() + 1;
    if (next >= m_document.PageCount()) {
        // The last frame has shown: once more from the first, unless the
        // file asks for no more plays.
        ++m_nPlaysDone;
        if (timing.plays != 0 && m_nPlaysDone >= timing.plays)
            return;
        next = 0;
    }
    Follow(m_document.ShowPage(m_document.Path(), next + 1));
    m_animation.start(timing.DelayMs(static_cast<std::size_t>(next)), this);
}

void CImageViewerControl::SetFullScreenLook(bool fullScreen)
{
    m_bFullScreenLook = fullScreen;
    update();
}

void CImageViewerControl::SetBrowseFolder(const QString& folder)
{
    m_browseFolder = folder;
}

double CImageViewerControl::CurrentZoom() const
{
    return m_zoom.Zoom(m_document.PageSize(), ViewSize());
}

PixelSize CImageViewerControl::ScaledSize() const
{
    const PixelSize page = m_document.PageSize();
    return page.IsEmpty() ? PixelSize {} : ViewGeometry::ScaledSize(page, CurrentZoom());
}

PixelSize CImageViewerControl::RenderedSize() const
{
    const PixelSize page = m_document.PageSize();
    if (page.IsEmpty())
        return {};
    // Zoom percentages are of the widget's pixels, which a high-density
    // screen draws with several device pixels each; the page is rendered for
    // the device pixels, so a reduced photo or a document keeps the detail
    // the screen can show, while a raster page is never rendered above its
    // own size (100 % enlarges its pixels to crisp blocks).
    return ViewGeometry::RenderedSize(page, CurrentZoom() * devicePixelRatioF(), m_document.Source()->IsScalable());
}

QRect CImageViewerControl::DisplayedPageRect() const
{
    if (m_document.PageSize().IsEmpty() || !m_message.isEmpty())
        return {};
    return ToQRect(ViewGeometry::PageRectInView(ScaledSize(), ViewSize(), m_scroll));
}

void CImageViewerControl::Refresh()
{
    m_scroll = ViewGeometry::ClampScroll(m_scroll, ScaledSize(), ViewSize());
    const PixelSize scaled = ScaledSize();
    setCursor(ViewGeometry::IsPannable(scaled, ViewSize()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
    if (scaled.IsEmpty() || ViewSize().IsEmpty() || !m_message.isEmpty())
        return;

    const int index = m_document.PageIndex();
    const PixelSize rendered = RenderedSize();
    const PixelRect visible = ViewGeometry::VisibleScaledRect(scaled, ViewSize(), m_scroll);
    const PixelRect needed = ViewGeometry::MapRect(visible, scaled, rendered);
    if (m_frame.Covers(index, rendered, needed) && !m_heldDrawing) {
        m_renderer.Withdraw(); // what was ordered for another view is not needed
        StopWaiting();
        return;
    }
    if (const CPieceCache::Piece* held = m_pieces.Find(index, rendered, needed)) {
        m_renderer.Withdraw();
        StopWaiting();
        Show(CPieceCache::Piece(*held));
        PrefetchNeighbours();
        return;
    }
    m_renderer.Render({ m_document.Source(), index, rendered,
        ViewGeometry::RenderRequest(rendered, needed, kWholePagePixels), ColourManagement::DisplayProfile() });
    if (!m_progressDelay.isActive() && !m_progressTick.isActive()) {
        m_waiting.start();
        m_progressDelay.start(kProgressDelayMs, this);
    }
}

void CImageViewerControl::OnRendered(const RenderedPiece& rendered)
{
    const RenderOrder& order = rendered.order;
    if (rendered.piece.isNull()) {
        Fail(rendered.kind,
            QStringLiteral("Cannot show page %1 of \"%2\": %3.")
                .arg(order.pageIndex + 1)
                .arg(QtFilePath::ToQt(m_document.Path().filename()), rendered.reason));
    } else {
        Show({ order.pageIndex, order.rendered, order.rect, rendered.piece, rendered.reason });
        StopWaiting();
        PrefetchNeighbours();
        if (std::exchange(m_bPlayWhenShown, false))
            m_animation.start(m_document.Source()->Timing().DelayMs(static_cast<std::size_t>(order.pageIndex)), this);
    }
    emit FrameShown();
}

void CImageViewerControl::OnPreviewed(const RenderedPiece& rough)
{
    // The rough page stands in until the page comes, unless the frame shown
    // is of this page already and finer (a zoom's stretched frame).
    const int index = rough.order.pageIndex;
    const bool finer = !m_heldDrawing && m_frame.pageIndex == index && !m_frame.image.isNull()
        && m_frame.rendered.width >= rough.piece.width();
    if (rough.order.source != m_document.Source() || index != m_document.PageIndex() || finer)
        return;
    const PixelSize size = ToPixelSize(rough.piece.size());
    m_frame = { index, size, { 0, 0, size.width, size.height }, rough.piece, {} };
    m_heldDrawing.reset();
    m_note.clear();
    update();
}

void CImageViewerControl::OnPrefetched(const RenderedPiece& rendered)
{
    const RenderOrder& order = rendered.order;
    if (order.source == m_document.Source())
        m_pieces.Store({ order.pageIndex, order.rendered, order.rect, rendered.piece, rendered.reason });
}

void CImageViewerControl::PrefetchNeighbours()
{
    const std::shared_ptr<CPageSource>& source = m_document.Source();
    if (!source || ViewSize().IsEmpty())
        return;
    for (const int index : { m_document.PageIndex() + 1, m_document.PageIndex() - 1 }) {
        if (index < 0 || index >= source->PageCount())
            continue;
        const PixelSize page = ToPixelSize(source->PageSize(index));
        if (page.IsEmpty())
            continue;
        const double zoom = ViewGeometry::FitZoom(page, ViewSize());
        const PixelSize scaled = ViewGeometry::ScaledSize(page, zoom);
        const PixelSize rendered = ViewGeometry::RenderedSize(page, zoom * devicePixelRatioF(), source->IsScalable());
        const PixelRect needed
            = ViewGeometry::MapRect(ViewGeometry::VisibleScaledRect(scaled, ViewSize(), {}), scaled, rendered);
        if (!m_pieces.Find(index, rendered, needed))
            m_renderer.Prefetch({ source, index, rendered,
                ViewGeometry::RenderRequest(rendered, needed, kWholePagePixels), ColourManagement::DisplayProfile() });
    }
}

void CImageViewerControl::ScrollTo(PixelPoint scroll)
{
    const PixelPoint clamped = ViewGeometry::ClampScroll(scroll, ScaledSize(), ViewSize());
    if (clamped == m_scroll)
        return;
    m_scroll = clamped;
    Refresh();
    update();
}

CScrollBarLayout CImageViewerControl::ScrollBars() const
{
    return CScrollBarLayout(ScaledSize(), ViewSize(), m_scroll);
}

void CImageViewerControl::PaintScrollBars(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const CScrollBarLayout bars = ScrollBars();
    constexpr double kRadius = CScrollBarLayout::kThickness / 2.0;
    for (Axis axis : kBothAxes) {
        const QRect track = ToQRect(bars.Track(axis));
        if (track.isEmpty())
            continue;
        painter.setPen(Qt::NoPen);
        painter.setBrush(kTrack);
        painter.drawRoundedRect(track, kRadius, kRadius);
        painter.setPen(QPen(kRim, 1.0));
        painter.setBrush(kThumb);
        painter.drawRoundedRect(QRectF(ToQRect(bars.Thumb(axis))).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    }
}

bool CImageViewerControl::event(QEvent* event)
{
    // On a screen of another density the page is rendered again for its
    // device pixels.
    if (event->type() == QEvent::ScreenChangeInternal) {
        Refresh();
        update();
    }
    return QWidget::event(event);
}

void CImageViewerControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_bFullScreenLook ? QColor(Qt::black) : kBackground);
    if (!m_message.isEmpty()) {
        painter.setPen(kMessageText);
        painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, m_message);
        return;
    }
    const bool current = !m_heldDrawing;
    const auto drawing = current
        ? PieceMapping::Map(ToPixelRect(DisplayedPageRect()), ViewSize(), m_frame.rendered, m_frame.rect)
        : m_heldDrawing;
    if (!m_frame.image.isNull() && drawing) {
        if (current)
            m_lastDrawing = drawing;
        const PieceMapping::FractionalRect& source = drawing->source;
        // A damaged page leaves what its file lacks transparent: there the
        // view's background shows, not the squares of a transparent picture.
        if (m_frame.image.hasAlphaChannel() && m_note.isEmpty())
            PaintCheckerboard(painter, ToQRect(drawing->target));
        // No smoothing: enlarged pixels stay crisp squares; where the piece
        // is rendered at the displayed size in device pixels it is copied 1:1.
        painter.drawImage(
            QRectF(ToQRect(drawing->target)), m_frame.image, QRectF(source.x, source.y, source.width, source.height));
    }
    if (current && !m_frame.image.isNull()) {
        PaintScrollBars(painter);
        if (!m_note.isEmpty()) {
            const QRect band(0, height() - fontMetrics().height() - 8, width(), fontMetrics().height() + 8);
            painter.fillRect(band, kNoteBackground);
            painter.setPen(kMessageText);
            painter.drawText(band, Qt::AlignCenter, m_note);
        }
    }
    if (m_progressTick.isActive())
        PaintProgress(painter);
    if (m_zoomBadge.isActive() && current && !m_frame.image.isNull())
        PaintZoomBadge(painter);
    if (hasFocus() && m_bFocusByKeyboard)
        FocusMark::Paint(painter, rect(), *this);
}

void CImageViewerControl::focusInEvent(QFocusEvent* event)
{
    m_bFocusByKeyboard = FocusMark::ShowsAfter(*event, *this, m_bFocusByKeyboard);
    update();
    QWidget::focusInEvent(event);
}

void CImageViewerControl::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

void CImageViewerControl::PaintCheckerboard(QPainter& painter, const QRect& page) const
{
    // Squares of the view's pixels whatever the zoom, starting at the
    // page's corner, so they move with the page as it scrolls.
    static const QPixmap tile = [] {
        QPixmap squares(2 * kCheckerSquare, 2 * kCheckerSquare);
        squares.fill(kCheckerLight);
        QPainter paint(&squares);
        paint.fillRect(kCheckerSquare, 0, kCheckerSquare, kCheckerSquare, kCheckerDark);
        paint.fillRect(0, kCheckerSquare, kCheckerSquare, kCheckerSquare, kCheckerDark);
        return squares;
    }();
    painter.save();
    painter.setBrushOrigin(page.topLeft());
    painter.fillRect(page.intersected(rect()), QBrush(tile));
    painter.restore();
}

void CImageViewerControl::PaintZoomBadge(QPainter& painter) const
{
    // Small and in the top left corner, where neither the scroll bars, the
    // note below a damaged page nor the progress mark are.
    const QString text = QStringLiteral("%1%").arg(CurrentPercent());
    const QRect badge = ZoomBadgeRect(text);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kNoteBackground);
    painter.drawRoundedRect(badge, 4, 4);
    painter.setPen(kMessageText);
    painter.drawText(badge, Qt::AlignCenter, text);
}

QRect CImageViewerControl::ZoomBadgeRect(const QString& text) const
{
    const QSize size = fontMetrics().size(0, text) + QSize(12, 6);
    return { QPoint(kBadgeMargin, kBadgeMargin), size };
}

void CImageViewerControl::PaintProgress(QPainter& painter) const
{
    // A quarter circle turning in the bottom right corner: enough to say
    // that work goes on, quiet enough not to distract from the page.
    constexpr int kSize = 18;
    constexpr int kMargin = 10;
    const QRectF ring(width() - kSize - kMargin, height() - kSize - kMargin, kSize, kSize);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kProgress, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const int turn = static_cast<int>(m_waiting.elapsed() * 360 / 1000 % 360);
    painter.drawArc(ring, -turn * 16, 100 * 16);
}

void CImageViewerControl::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_progressDelay.timerId()) {
        m_progressDelay.stop();
        m_progressTick.start(kProgressTickMs, this);
    } else if (event->timerId() == m_animation.timerId()) {
        m_animation.stop();
        NextFrame();
        return;
    } else if (event->timerId() == m_zoomBadge.timerId()) {
        m_zoomBadge.stop();
        update();
        return;
    } else if (event->timerId() != m_progressTick.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    update(width() - 40, height() - 40, 40, 40);
}

void CImageViewerControl::resizeEvent(QResizeEvent*)
{
    Refresh();
}

void CImageViewerControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    m_dragOrigin = at;
    m_scrollAtDrag = m_scroll;
    const CScrollBarLayout bars = ScrollBars();
    const ScrollBarPart part = bars.PartAt(ToPixelPoint(at));
    if (part != ScrollBarPart::None) {
        const Axis axis = AxisOf(part);
        if (IsThumb(part)) {
            m_drag = Drag::Thumb;
            m_dragAxis = axis;
            m_thumbAtDrag = StartAlong(axis, bars.Thumb(axis)) - StartAlong(axis, bars.Track(axis));
            return;
        }
        // A press on the track beside the thumb pages towards the press.
        const int page = Along(axis, ViewSize());
        ScrollTo(MovedAlong(axis, m_scroll, IsBeforeThumb(part) ? -page : page));
        return;
    }
    if (ViewGeometry::IsPannable(ScaledSize(), ViewSize())) {
        m_drag = Drag::Pan;
        setCursor(Qt::ClosedHandCursor);
    }
}

void CImageViewerControl::mouseMoveEvent(QMouseEvent* event)
{
    const PixelPoint moved = ToPixelPoint(event->position().toPoint() - m_dragOrigin);
    switch (m_drag) {
    case Drag::None:
        return;
    case Drag::Pan:
        ScrollTo({ m_scrollAtDrag.x - moved.x, m_scrollAtDrag.y - moved.y });
        return;
    case Drag::Thumb: {
        const int scroll = ScrollBars().ScrollForThumb(m_dragAxis, m_thumbAtDrag + Along(m_dragAxis, moved));
        ScrollTo(WithAlong(m_dragAxis, m_scroll, scroll));
        return;
    }
    }
}

void CImageViewerControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_drag == Drag::None)
        return;
    m_drag = Drag::None;
    Refresh(); // restores the open hand
}

void CImageViewerControl::wheelEvent(QWheelEvent* event)
{
    const QPoint notches = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        const PixelPoint pointer = ToPixelPoint(event->position().toPoint());
        if (notches.y() > 0)
            ChangeZoom(&CZoomState::ZoomIn, pointer);
        else if (notches.y() < 0)
            ChangeZoom(&CZoomState::ZoomOut, pointer);
        return;
    }
    const bool sideways = (event->modifiers() & Qt::ShiftModifier) || notches.x() != 0;
    const int delta = (sideways && notches.x() != 0 ? notches.x() : notches.y()) * kWheelStep / 120;
    ScrollTo(MovedAlong(sideways ? Axis::Horizontal : Axis::Vertical, m_scroll, -delta));
}
