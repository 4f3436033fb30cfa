// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SliderGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// Drops the fraction; values beyond an int saturate instead of being
// undefined, which ranges near the ends of an int can produce.
int Truncated(double value)
{
    // NaN compares false against both limits below, so it is caught first and gives 0.
    if (std::isnan(value))
        return 0;
    // The limits are compared as doubles, where both are exact, so a value at or past them never
    // reaches the cast to int.
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Clamps a 64-bit result into the int range; callers widen one operand first, so the sum itself
// cannot overflow.
int Saturated(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

int SliderGeometry::ClampPosition(int pos) const
{
    // With minimum 10 and maximum 5, position 7 becomes 5 and then 10.
    if (pos > m_nRangeMax)
        pos = m_nRangeMax;
    if (pos < m_nRangeMin)
        pos = m_nRangeMin;
    return pos;
}

int SliderGeometry::PositionToPixel(int pos) const
{
    const int control = m_bVerticalLayout ? m_cyControl : m_cxControl;
    const int thumb = m_bVerticalLayout ? m_cyThumb : m_cxThumb;
    // The range's extent is taken as a double, so maximum minus minimum cannot overflow even
    // across the whole int range.
    const double extent = static_cast<double>(m_nRangeMax) - m_nRangeMin;
    // A zero extent would divide by zero; the thumb centre then sits at the track's start.
    if (extent == 0)
        return thumb / 2;
    const double fraction = (static_cast<double>(pos) - m_nRangeMin) / extent;
    // Control 100, thumb 10, range 0 to 100, position 50: fraction 0.5, 90 * 0.5 = 45, plus 5
    // gives pixel 50.
    return Saturated(std::int64_t { Truncated((control - thumb) * fraction) } + thumb / 2);
}

int SliderGeometry::PixelToPosition(int pixel) const
{
    const int control = m_bVerticalLayout ? m_cyControl : m_cxControl;
    const int thumb = m_bVerticalLayout ? m_cyThumb : m_cxThumb;
    const int track = control - thumb;
    // A track of zero or negative length would divide by zero or reverse the direction.
    if (track <= 0)
        return m_nRangeMin;
    // This inverts PositionToPixel: with the same sizes, pixel 50 gives (50 - 5) / 90 = 0.5, then
    // position 50; truncation drops any fraction toward zero.
    const double fraction = (static_cast<double>(pixel) - thumb / 2) / track;
    return Truncated(m_nRangeMin + fraction * (static_cast<double>(m_nRangeMax) - m_nRangeMin));
}

int SliderGeometry::DragPixel(int x, int y) const
{
    if (!m_bVerticalLayout) {
        // Control 100, thumb 10: x = 2 gives 5 and x = 120 gives 95.
        int v = std::max(x, m_cxThumb / 2);
        v = std::min(v, m_cxControl - m_cxThumb / 2);
        return v;
    }
    int v = std::min(y, m_cyControl - m_cyThumb / 2);
    v = std::max(v, m_cyThumb / 2);
    return v;
}

int SliderGeometry::KeyPosition(SliderKey key) const
{
    // The position is widened, so position plus or minus the step cannot overflow; the result may
    // lie outside the range until SetPos clamps it.
    const std::int64_t pos = m_nPosition;
    switch (key) {
    case SliderKey::PageUp:
        return Saturated(pos - m_nPageStep);
    case SliderKey::PageDown:
        return Saturated(pos + m_nPageStep);
    case SliderKey::End:
        return m_nRangeMax;
    case SliderKey::Home:
        return m_nRangeMin;
    case SliderKey::Left:
    case SliderKey::Up:
        return Saturated(pos - 1);
    case SliderKey::Right:
    case SliderKey::Down:
        return Saturated(pos + 1);
    }
    // Reached only for a value outside the listed keys, which leaves the position unchanged.
    return m_nPosition;
}

ChannelFill SliderGeometry::ChannelPart(int pixel) const
{
    // Only what the picture holds is copied: a channel shorter than the
    // track ends where the picture ends.
    if (!m_bVerticalLayout) {
        // This centres the channel across the thumb: with thumb 20 and channel 6, the channel
        // starts at row 7.
        const int y = m_cyThumb != 0 ? std::abs(m_cyThumb - m_cyChannel) / 2 : 0;
        // Pixel 50 on a channel 40 wide shows all 40 columns; a negative pixel shows none.
        const int width = std::clamp(pixel, 0, m_cxChannel);
        return { { 0, y, width, m_cyChannel }, { 0, 0 } };
    }
    const int x = m_cxThumb != 0 ? std::abs(m_cxThumb - m_cxChannel) / 2 : 0;
    const int top = std::clamp(pixel, 0, m_cyChannel);
    // The source and target start at the same row: pixel 30 on a channel 100 tall shows rows 30 to
    // 99, 70 in all.
    return { { x, top, m_cxChannel, m_cyChannel - top }, { 0, top } };
}

PixelPoint SliderGeometry::ThumbTopLeft(int pixel) const
{
    if (!m_bVerticalLayout)
        return { pixel - m_cxThumb / 2, 0 };
    return { 0, pixel - m_cyThumb / 2 };
}

void SliderGeometry::FitPictures(PixelSize channel, PixelSize thumb)
{
    m_cxChannel = channel.width;
    m_cyChannel = channel.height;
    m_cxThumb = thumb.width;
    m_cyThumb = thumb.height;
    m_cxControl = std::max(m_cxChannel, m_cxThumb);
    m_cyControl = std::max(m_cyChannel, m_cyThumb);
}
