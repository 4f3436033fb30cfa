// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/ApngCanvas.h"

#include "viewer/engines/RenderCancellation.h"

#include <algorithm>

namespace {

// `source` over `target`, both premultiplied: what shows through is what
// the source's alpha leaves.
uint32_t Over(uint32_t source, uint32_t target)
{
    // `rest` is how much of the target shows through, so an opaque source (rest 0) replaces the
    // target outright.
    const uint32_t rest = 255 - (source >> 24);
    if (rest == 0)
        return source;
    uint32_t result = 0;
    for (const int shift : { 0, 8, 16, 24 }) {
        // Each channel is source + target·rest/255, rounded. Over a target channel of 255, a
        // source with alpha 128 (rest 127) adds (255·127 + 127)/255 = 127. The min keeps a sum
        // above 255 from spilling into the next channel.
        const uint32_t channel = (source >> shift & 0xFF) + ((target >> shift & 0xFF) * rest + 127) / 255;
        result |= std::min<uint32_t>(channel, 255) << shift;
    }
    return result;
}

} // namespace

CApngCanvas::CApngCanvas(
    PixelSize size, std::vector<ApngPlacement> placements, FrameDecoder decode, std::size_t keptBytes)
    : m_size(size)
    , m_placements(std::move(placements))
    , m_decode(std::move(decode))
{
    const std::size_t canvasBytes = static_cast<std::size_t>(size.Area()) * 4;
    const std::size_t allBytes = canvasBytes * m_placements.size();
    // Kept canvases are spaced so that together they fit keptBytes. 100 frames of a 1000 x 1000
    // canvas come to 400,000,000 bytes; against 64 MiB that means one canvas every 6 frames, 16 in
    // all. The max with 1 also covers a zero keptBytes.
    m_keepEvery = std::max<std::size_t>(1, (allBytes + keptBytes - 1) / std::max<std::size_t>(keptBytes, 1));
    m_before.pixels.assign(static_cast<std::size_t>(size.Area()), 0);
}

bool CApngCanvas::Compose(std::size_t index, std::span<uint32_t> shown, std::string& error)
{
    // Indexes past the last frame show the last frame.
    index = std::min(index, m_placements.size() - 1);
    if (m_before.index > index) {
        // Back to the nearest canvas kept before it, or the empty one.
        const auto kept = m_kept.upper_bound(index);
        if (kept == m_kept.begin())
            m_before = { 0, std::vector<uint32_t>(m_before.pixels.size(), 0) };
        else
            m_before = { std::prev(kept)->first, std::prev(kept)->second };
    }
    std::string damage;
    // Cancellation is checked between frames, since a jump forward can replay many of them.
    while (m_before.index < index) {
        if (RenderCancellation::IsRequested()) {
            error = RenderCancellation::kCancelled;
            return false;
        }
        Advance(damage);
    }
    // The frame itself is drawn on the copy, which leaves m_before as the canvas before it for the
    // next call.
    std::copy(m_before.pixels.begin(), m_before.pixels.end(), shown.begin());
    Draw(index, shown, damage);
    error = damage;
    return true;
}

void CApngCanvas::Advance(std::string& error)
{
    const std::size_t index = m_before.index;
    const ApngPlacement& placement = m_placements[index];
    const PixelRect rect = placement.rect;
    switch (placement.dispose) {
    case ApngPlacement::Dispose::Keep:
        Draw(index, m_before.pixels, error);
        break;
    case ApngPlacement::Dispose::Clear:
        // Whatever the frame drew is cleared again with the rest of its
        // rectangle: no need to draw it.
        for (int y = rect.y; y < rect.Bottom(); ++y) {
            const auto row = m_before.pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_size.width;
            // Clear disposal sets the frame's rectangle to transparent 0.
            std::fill(row + rect.x, row + rect.Right(), 0u);
        }
        break;
    case ApngPlacement::Dispose::Restore:
        // The canvas goes back to what it was before the frame.
        break;
    }
    ++m_before.index;
    // Canvases are kept at every multiple of m_keepEvery. try_emplace leaves an existing copy
    // alone when a step back replays past it.
    if (m_before.index % m_keepEvery == 0)
        m_kept.try_emplace(m_before.index, m_before.pixels);
}

void CApngCanvas::Draw(std::size_t index, std::span<uint32_t> canvas, std::string& error)
{
    const PixelRect rect = m_placements[index].rect;
    // Composing frame n and then n+1 draws n twice: once for showing, and once, under Keep, when
    // moving past it. This cache decodes it only once.
    if (index != m_decodedIndex) {
        m_decodedIndex = index;
        m_decodeError.clear();
        if (!m_decode(index, m_decoded, m_decodeError))
            m_decoded.clear();
        else if (m_decoded.size() != static_cast<std::size_t>(rect.Size().Area()))
            m_decodeError = "its pixels are not of its size";
    }
    // A frame that failed to decode, or whose size does not match, is skipped. The failure stays
    // cached, so a replay does not decode it again.
    if (!m_decodeError.empty() || m_decoded.empty()) {
        if (error.empty())
            error = "frame " + std::to_string(index + 1) + " is left out ("
                + (m_decodeError.empty() ? std::string("it cannot be decoded") : m_decodeError) + ")";
        return;
    }
    const bool over = m_placements[index].blend == ApngPlacement::Blend::Over;
    for (int y = 0; y < rect.height; ++y) {
        const auto from = m_decoded.begin() + static_cast<std::ptrdiff_t>(y) * rect.width;
        const auto to = canvas.begin() + static_cast<std::ptrdiff_t>(rect.y + y) * m_size.width + rect.x;
        if (over)
            std::transform(from, from + rect.width, to, to, Over);
        else
            std::copy(from, from + rect.width, to);
    }
}
