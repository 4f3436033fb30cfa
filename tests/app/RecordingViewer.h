// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/ImageViewer.h"

#include <QWidget>
#include <string>
#include <vector>

// Stands in for the image viewer control: records every call as a line of
// text and answers with the values the test sets. Like the real control, it
// is its own widget.
class RecordingViewer final : public QWidget, public CImageViewer {
public:
    // Parented to the given widget, so Qt deletes it together with that parent.
    explicit RecordingViewer(QWidget* parent)
        : QWidget(parent)
    {
    }

    // Answers with itself, so the dialog places this very object as the viewer; tests read its
    // geometry to see where the viewer went.
    QWidget* Widget() override { return this; }
    void SetFileName(const QString& file) override { Record("FileName " + file); }
    void SetViewMode(int16_t mode) override { Record(QString("ViewMode %1").arg(mode)); }
    void SetOpenOption(int32_t option) override { Record(QString("OpenOption %1").arg(option)); }
    int16_t ShowPage(const QString& file, int16_t page) override
    {
        Record(QString("ShowPage %1 %2").arg(file).arg(page));
        // Always reports 1, whatever file or page was asked for.
        return 1;
    }
    // Answers with pageCount, 0 unless the test sets it.
    int16_t GetPageCount() override
    {
        Record("GetPageCount");
        return pageCount;
    }
    // Records the size asked for, e.g. "SaveAs a.png PNG 640 480", and answers with saveResult, 1
    // by default.
    int16_t SaveAs(const QString& file, const QString& format, int16_t width, int16_t height) override
    {
        Record(QString("SaveAs %1 %2 %3 %4").arg(file, format).arg(width).arg(height));
        return saveResult;
    }
    void ZoomIn() override { Record("ZoomIn"); }
    void ZoomOut() override { Record("ZoomOut"); }
    bool SplitTiff(const QString& source, int16_t page, const QString& first, const QString& second) override
    {
        Record(QString("SplitTiff %1 %2 %3 %4").arg(source).arg(page).arg(first, second));
        return splitResult;
    }
    void SetBrowseFolder(const QString& folder) override { Record("BrowseFolder " + folder); }
    // Runs the callback at once, unrecorded, so code waiting for a frame goes on within the same
    // call.
    void WhenFrameShown(std::function<void()> then) override { then(); }
    // Queries and the zoom report are not calls the commands make.
    int ZoomPercent() override { return zoomPercent; }
    // Only kept; a test calls onZoomChanged itself to report a zoom.
    void OnZoomChanged(std::function<void()> then) override { onZoomChanged = std::move(then); }
    // Kept in fullScreenLook, not recorded, so it never shows up among the calls.
    void SetFullScreenLook(bool fullScreen) override { fullScreenLook = fullScreen; }
    void ToggleAnimation() override { Record("ToggleAnimation"); }
    // The step is recorded as its integer value.
    void TurnView(ViewTurn::Step step) override { Record(QString("TurnView %1").arg(static_cast<int>(step))); }

    // One line per recorded call, in call order, e.g. "ShowPage five.tif 2".
    std::vector<std::string> calls;
    int16_t pageCount = 0;
    int16_t saveResult = 1;
    bool splitResult = true;
    int zoomPercent = 100;
    std::function<void()> onZoomChanged;
    bool fullScreenLook = false;

private:
    // Stored as std::string so tests compare the calls with plain string lists.
    void Record(const QString& call) { calls.push_back(call.toStdString()); }
};
