#pragma once

#include "base/PixelGeometry.h"
#include "viewer/ImageViewer.h"
#include "viewer/OpenDocument.h"
#include "viewer/PieceCache.h"
#include "viewer/view/Axis.h"
#include "viewer/view/ZoomState.h"

#include <QWidget>

class CScrollBarLayout;

// The image viewer control: shows one page of an image file in the view
// area that the dialog places on its skin, zooms it, pages through the
// file, saves it in another format and splits TIFF files. The imaging is
// done by the per-format engines behind the open document; this widget
// keeps the view's state, has the part of the page in view rendered,
// paints it and handles the mouse.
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

    // What the view shows, for the benchmark driver and the tests.
    int CurrentPage() const { return m_document.PageIndex() + 1; }  // 0 when none
    double CurrentZoom() const;
    QRect DisplayedPageRect() const;                                 // widget coordinates
    QPoint ScrollOffset() const { return {m_scroll.x, m_scroll.y}; }
    QString Message() const { return m_message; }                    // shown instead of a page
    QString Note() const { return m_note; }                          // shown below a page shown in part
    QString LastError() const { return m_lastError; }                // of the last failed call

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // What a press started: panning the page or dragging the thumb of the
    // bar along `m_dragAxis`.
    enum class Drag { None, Pan, Thumb };

    QString Resolve(const QString& file) const;
    // Brings the view up to what a document request did; true when the
    // request succeeded and its page is shown.
    bool Follow(const COpenDocument::Outcome& outcome);
    bool ShowChosenPage();
    void Fail(const QString& message);

    PixelSize ViewSize() const { return {width(), height()}; }
    PixelSize ScaledSize() const;
    PixelSize RenderedSize() const;
    CScrollBarLayout ScrollBars() const;
    void ChangeZoom(void (CZoomState::*change)(PixelSize, PixelSize));
    void ScrollTo(PixelPoint scroll);
    // Brings the rendered piece up to the view's state; false when the
    // page cannot be rendered (the reason is then the message).
    bool Refresh();

    void PaintScrollBars(class QPainter& painter) const;

    COpenDocument m_document;
    CPieceCache m_pieces;
    CZoomState m_zoom;
    PixelPoint m_scroll;
    QString m_message;
    // What the view says below a page shown in part ("damaged: ...").
    QString m_note;
    QString m_lastError;
    QString m_browseFolder;

    Drag m_drag = Drag::None;
    Axis m_dragAxis = Axis::Horizontal;
    QPoint m_dragOrigin;
    PixelPoint m_scrollAtDrag;
    int m_thumbAtDrag = 0;  // the thumb's start in its track when the drag began
};
