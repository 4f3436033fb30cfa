// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"
#include "viewer/BackgroundRenderer.h"
#include "viewer/ImageViewer.h"
#include "viewer/OpenDocument.h"
#include "viewer/PieceCache.h"
#include "viewer/view/Axis.h"
#include "viewer/view/PieceMapping.h"
#include "viewer/view/ZoomState.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <vector>

class CScrollBarLayout;

// The image viewer control: shows one page of an image file in the view
// area that the dialog places on its skin, zooms it, pages through the
// file, saves it in another format and splits TIFF files. The imaging is
// done by the per-format engines behind the open document; this widget
// keeps the view's state, has the part of the page in view rendered on a
// worker thread, paints it and handles the mouse. While a render runs the
// last frame stays, and the window answers as ever.
class CImageViewerControl final : public QWidget, public CImageViewer {
    Q_OBJECT
public:
    explicit CImageViewerControl(QWidget* parent);
    ~CImageViewerControl() override;

    QWidget* Widget() override { return this; }
    void SetFileName(const QString& file) override;
    void SetViewMode(int16_t mode) override;
    void SetOpenOption(int32_t option) override;
    int16_t ShowPage(const QString& file, int16_t page) override;
    int16_t GetPageCount() override;
    int16_t SaveAs(const QString& file, const QString& format, int16_t width, int16_t height) override;
    void ZoomIn() override;
    void ZoomOut() override;
    bool SplitTiff(const QString& source, int16_t page, const QString& first, const QString& second) override;
    void SetBrowseFolder(const QString& folder) override;
    void WhenFrameShown(std::function<void()> then) override;
    int ZoomPercent() override { return CurrentPercent(); }
    void OnZoomChanged(std::function<void()> then) override { m_onZoomChanged = std::move(then); }
    void SetFullScreenLook(bool fullScreen) override;
    void TurnView(ViewTurn::Step step) override;
    void ToggleAnimation() override;
    // Whether an animated picture's frames are playing.
    bool IsPlaying() const { return m_animation.isActive() || m_bPlayWhenShown; }

    // What the view shows, for the benchmark driver and the tests.
    int CurrentPage() const { return m_document.PageIndex() + 1; } // 0 when none
    double CurrentZoom() const;
    int CurrentPercent() const; // 0 when no page is shown
    QRect DisplayedPageRect() const; // widget coordinates
    QPoint ScrollOffset() const { return { m_scroll.x, m_scroll.y }; }
    QString Message() const { return m_message; } // shown instead of a page
    QString Note() const { return m_note; } // shown below a page shown in part
    QString LastError() const { return m_lastError; } // of the last failed call
    // The kind of the view's last failure to open or show a page; None
    // while the page asked for shows.
    ViewerErrorKind LastErrorKind() const { return m_lastErrorKind; }
    // Whether the part in view is still being rendered.
    bool IsRendering() const { return m_renderer.IsRendering(); }
    // Whether pages next to it are being rendered ahead of a page step.
    bool IsRenderingAhead() const { return m_renderer.IsRenderingAhead(); }

signals:
    // A render for the view has been painted in, or has failed (Message()).
    void FrameShown();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // What a press started: panning the page or dragging the thumb of the
    // bar along `m_dragAxis`.
    enum class Drag { None, Pan, Thumb };

    std::filesystem::path Resolve(const QString& file) const;
    // Brings the view up to what a document request did; true when the
    // request succeeded and its page is shown.
    bool Follow(const COpenDocument::Outcome& outcome);
    void ShowChosenPage();
    void StopAnimation();
    // Shows the animation's next frame and times the one after it.
    void NextFrame();
    void Fail(ViewerErrorKind kind, const QString& message);

    PixelSize ViewSize() const { return { width(), height() }; }
    PixelSize ScaledSize() const;
    PixelSize RenderedSize() const;
    CScrollBarLayout ScrollBars() const;
    // Changes the zoom keeping the page point under `anchor` (a point of
    // the view) in place, or the one under the view's centre.
    void ChangeZoom(void (CZoomState::*change)(PixelSize, PixelSize), std::optional<PixelPoint> anchor);
    // After a zoom change: the new frame, and the percentage shown for a
    // moment and reported when it changed from `oldPercent`.
    void ZoomChanged(int oldPercent);
    // The pointer's place when it rests on the view.
    std::optional<PixelPoint> PointerOverView() const;
    void ScrollTo(PixelPoint scroll);
    // Brings the frame up to the view's state, from the pieces held or by
    // ordering a render.
    void Refresh();
    void OnRendered(const RenderedPiece& rendered);
    void OnPreviewed(const RenderedPiece& rough);
    void OnPrefetched(const RenderedPiece& rendered);
    // Has the pages on either side rendered ahead, fitted as a page step
    // shows them.
    void PrefetchNeighbours();
    // Keeps the frame painted where it was until the new page's arrives.
    void HoldFrame();
    void Show(const CPieceCache::Piece& piece);
    void StopWaiting();

    void PaintScrollBars(class QPainter& painter) const;
    void PaintProgress(class QPainter& painter) const;
    void PaintZoomBadge(class QPainter& painter) const;
    // Under a page with transparent parts, in its rectangle `page`.
    void PaintCheckerboard(class QPainter& painter, const QRect& page) const;
    QRect ZoomBadgeRect(const QString& text) const;

    COpenDocument m_document;
    CBackgroundRenderer m_renderer;
    CPieceCache m_pieces;
    // What the view paints: a piece of the page shown (at another zoom, too,
    // stretched until the render for the zoom arrives), or the last frame
    // of another page, held where it was drawn while the new page renders.
    CPieceCache::Piece m_frame;
    std::optional<PieceMapping::Drawing> m_heldDrawing;
    std::optional<PieceMapping::Drawing> m_lastDrawing;
    // A render that takes long shows a quiet progress mark after a while.
    QBasicTimer m_progressDelay;
    QBasicTimer m_progressTick;
    QElapsedTimer m_waiting;
    // The next frame of an animated picture shows when it runs out.
    QBasicTimer m_animation;
    // An animated picture just opened starts playing once its first frame
    // shows.
    bool m_bPlayWhenShown = false;
    int m_nPlaysDone = 0;
    // The zoom percentage shows while it runs.
    QBasicTimer m_zoomBadge;
    std::function<void()> m_onZoomChanged;
    bool m_bFullScreenLook = false;
    // The focus came by Tab: the view shows the focus mark. A click, or the
    // focus the window gives the view at start, shows none.
    bool m_bFocusByKeyboard = false;
    std::vector<std::function<void()>> m_whenFrameShown;
    CZoomState m_zoom;
    ViewTurn m_turn;
    PixelPoint m_scroll;
    QString m_message;
    // What the view says below a page shown in part ("damaged: ...").
    QString m_note;
    QString m_lastError;
    ViewerErrorKind m_lastErrorKind = ViewerErrorKind::None;
    QString m_browseFolder;

    Drag m_drag = Drag::None;
    Axis m_dragAxis = Axis::Horizontal;
    QPoint m_dragOrigin;
    PixelPoint m_scrollAtDrag;
    int m_thumbAtDrag = 0; // the thumb's start in its track when the drag began
};
