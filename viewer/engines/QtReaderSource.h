// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/PageSource.h"

#include <QByteArray>
#include <filesystem>
#include <memory>
#include <vector>

// JPEG and GIF through Qt's image readers. JPEG shrinks in its decoder
// (scaled DCT) and decodes only the clip, also of photos turned by their
// EXIF orientation, which show upright; GIF frames come out composited onto the full
// canvas, as an animation shows them. Qt builds that canvas whole, so it
// reads GIFs up to DecodeLimits::kMaxWholeDecodePixels; larger canvases
// show their first picture through CGifDecoder.
class CQtReaderSource final : public CPageSource {
public:
    // Nothing, with `error` set, when the file is no readable image.
    static std::unique_ptr<CQtReaderSource> Open(
        const std::filesystem::path& path, const QByteArray& format, QString& error);
    ~CQtReaderSource() override;

    int PageCount() const override { return static_cast<int>(m_sizes.size()); }
    QSize PageSize(int index) const override { return m_sizes[static_cast<size_t>(index)]; }
    QImage Render(int index, QSize size, QRect clip, QString& error) override;
    QByteArray Profile(int) const override { return m_profile; }
    AnimationTiming Timing() const override { return m_timing; }
    // A photo's EXIF thumbnail, where it has one of the photo's shape.
    QImage RenderCoarse(int index, QSize size, QString& error) override;

private:
    CQtReaderSource(std::filesystem::path path, QByteArray format, int orientation, std::vector<QSize> sizes);
    QImage DecodeFrame(int index, QString& error);

    std::filesystem::path m_path;
    QByteArray m_format;
    int m_orientation; // how the stored picture turns upright (Orientation.h)
    QByteArray m_profile; // a JPEG's ICC profile
    AnimationTiming m_timing; // a GIF's frames' delays and plays
    QByteArray m_thumbnail; // a JPEG's EXIF thumbnail, a JPEG itself
    bool m_bCutOff = false; // a file cut off before its end
    std::vector<QSize> m_sizes;
    // The last whole frame decoded, so scrolling a zoomed page of a format
    // without clipped decoding does not decode it again.
    int m_cachedIndex = -1;
    QImage m_cachedFrame;
    // The reader that decoded it, left after that frame: a GIF's frames are
    // decoded in turn, each over the one before, so the next frame (an
    // animation's) goes on from there instead of from the first.
    struct FrameReading;
    std::unique_ptr<FrameReading> m_reading;
};
