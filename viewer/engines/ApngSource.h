// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/ApngCanvas.h"
#include "viewer/engines/ApngStructure.h"
#include "viewer/engines/PageSource.h"

#include <filesystem>
#include <memory>

class CInputFile;

// An animated PNG, its frames as pages, each shown as it plays: drawn over
// what the frames before it left, and turned upright as the file's eXIf
// chunk asks. Each frame is decoded by Qt's PNG reader
// from a PNG file of its own made of the frame's chunks. The canvas is held
// whole, so this shows animations up to kMaxCanvasPixels; a larger one
// shows its still picture as a PNG, streamed.
class CApngSource final : public CPageSource {
public:
    // The canvas, its copies (shown, kept, the frame decoded) and a scaled
    // copy stay well under the 1 GiB that one open may take.
    static constexpr int64_t kMaxCanvasPixels = int64_t { 1 } << 24;

    // Nothing when the PNG at `path` holds no animation this can show; it
    // is then shown as a still PNG.
    static std::unique_ptr<CApngSource> Open(const std::filesystem::path& path);
    ~CApngSource() override;

    int PageCount() const override { return static_cast<int>(m_animation.frames.size()); }
    QSize PageSize(int) const override;
    QImage Render(int index, QSize size, QRect clip, QString& error) override;
    QByteArray Profile(int) const override { return m_profile; }
    AnimationTiming Timing() const override { return m_animation.Timing(); }

private:
    CApngSource(std::unique_ptr<CInputFile> file, ApngAnimation animation, int orientation, QByteArray profile);
    bool DecodeFrame(std::size_t index, std::vector<uint32_t>& pixels, std::string& error);

    std::unique_ptr<CInputFile> m_file;
    ApngAnimation m_animation;
    int m_orientation; // how the stored frames turn upright (Orientation.h)
    QByteArray m_profile;
    CApngCanvas m_canvas;
    // The last frame composed, so scrolling a zoomed frame composes nothing.
    int m_shownIndex = -1;
    QImage m_shown;
    QString m_shownDamage;
};
