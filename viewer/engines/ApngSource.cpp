// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/ApngSource.h"

#include "viewer/engines/InputFile.h"
#include "viewer/engines/Orientation.h"
#include "viewer/engines/PngStream.h"
#include "viewer/engines/RasterScaling.h"
#include "viewer/engines/UprightRender.h"

// m_canvas is declared after m_animation, so m_animation has already been moved in when its canvas
// size and placements are read here. The lambda calls back into DecodeFrame through `this`.
CApngSource::CApngSource(std::unique_ptr<CInputFile> file, ApngAnimation animation, int orientation, QByteArray profile)
    : m_file(std::move(file))
    , m_animation(std::move(animation))
    , m_orientation(orientation)
    , m_profile(std::move(profile))
    , m_canvas(m_animation.canvas, m_animation.Placements(),
          [this](std::size_t index, std::vector<uint32_t>& pixels, std::string& error) {
              return DecodeFrame(index, pixels, error);
          })
{
}

CApngSource::~CApngSource() = default;

std::unique_ptr<CApngSource> CApngSource::Open(const std::filesystem::path& path)
{
    std::string error;
    std::unique_ptr<CInputFile> file = CInputFile::Open(path, error);
    if (!file)
        return nullptr;
    std::optional<ApngAnimation> animation = ApngFiles::ReadAnimation(*file);
    // A file without a readable animation, or one whose canvas exceeds kMaxCanvasPixels, gives
    // nothing here.
    if (!animation || animation->canvas.Area() > kMaxCanvasPixels)
        return nullptr;
    // The colours the frames' samples mean and the way they turn upright,
    // as the still picture's header gives them for every frame.
    CPngStream header;
    // The header is read through a separate stream on the same path, and a failure there drops the
    // animation too.
    if (!header.Begin(path, error))
        return nullptr;
    const std::vector<uint8_t>& profile = header.Profile();
    return std::unique_ptr<CApngSource>(new CApngSource(std::move(file), std::move(*animation), header.Orientation(),
        QByteArray(reinterpret_cast<const char*>(profile.data()), static_cast<qsizetype>(profile.size()))));
}

QSize CApngSource::PageSize(int) const
{
    const QSize stored(m_animation.canvas.width, m_animation.canvas.height);
    // Every frame shares the canvas size, and orientations that swap sides give it transposed.
    return Orientations::SwapsSides(m_orientation) ? stored.transposed() : stored;
}

bool CApngSource::DecodeFrame(std::size_t index, std::vector<uint32_t>& pixels, std::string& error)
{
    std::vector<uint8_t> png;
    // FramePng builds a standalone PNG from the frame's chunks so that Qt's PNG reader can decode
    // it.
    if (!ApngFiles::FramePng(*m_file, m_animation, index, png, error))
        return false;
    QImage frame;
    if (!frame.loadFromData(png.data(), static_cast<int>(png.size()), "PNG")) {
        error = "its PNG data is damaged";
        return false;
    }
    // Qt may decode to any format; premultiplied ARGB32 matches the 0xAARRGGBB words that
    // CApngCanvas composites.
    frame.convertTo(QImage::Format_ARGB32_Premultiplied);
    pixels.resize(static_cast<std::size_t>(frame.width()) * static_cast<std::size_t>(frame.height()));
    // The rows are copied one at a time through constScanLine, so the packed vector does not
    // depend on the image's line stride. Draw checks the resulting size against the frame
    // rectangle.
    for (int y = 0; y < frame.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(frame.constScanLine(y));
        std::copy(row, row + frame.width(), pixels.begin() + static_cast<std::ptrdiff_t>(y) * frame.width());
    }
    return true;
}

QImage CApngSource::Render(int index, QSize size, QRect clip, QString& error)
{
    if (index != m_shownIndex) {
        // Cleared first so that, if composing fails, the next call composes again instead of
        // reusing m_shown.
        m_shownIndex = -1;
        QImage canvas(m_animation.canvas.width, m_animation.canvas.height, QImage::Format_ARGB32_Premultiplied);
        if (canvas.isNull()) {
            error = QStringLiteral("there is not enough memory for the animation's canvas");
            return {};
        }
        std::string damage;
        const std::span<uint32_t> pixels(
            reinterpret_cast<uint32_t*>(canvas.bits()), static_cast<std::size_t>(canvas.sizeInBytes() / 4));
        // Compose returns false only when the render was cancelled, and damage then holds the
        // cancellation message.
        if (!m_canvas.Compose(static_cast<std::size_t>(index), pixels, damage)) {
            error = QString::fromStdString(damage);
            return {};
        }
        m_shown = std::move(canvas);
        m_shownIndex = index;
        // Frames that could not be decoded are reported as damage, while the canvas still shows
        // without them.
        m_shownDamage = damage.empty() ? QString() : QStringLiteral("damaged: ") + QString::fromStdString(damage);
    }
    // The damage note is returned on every render of the same frame, not only on the render that
    // composed it.
    error = m_shownDamage;
    return RenderUpright(m_orientation, size, clip, [this](QSize storedSize, QRect storedClip) {
        // The lambda receives size and clip in the stored orientation and scales just that part of
        // the composed canvas.
        return RasterScaling::ScaledClip(m_shown, storedSize, storedClip);
    });
}
