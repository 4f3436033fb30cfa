// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"

#include <optional>

// The keys that move a slider.
enum class SliderKey { PageUp, PageDown, End, Home, Left, Up, Right, Down };

// The part of the channel picture that shows: the stretch of the track from
// its start to the thumb's centre (for a vertical slider, from the thumb's
// centre to the bottom), copied from `source` in the picture to `target` in
// the control.
struct ChannelFill {
    PixelRect target;
    PixelPoint source;
    friend bool operator==(const ChannelFill&, const ChannelFill&) = default;
};

// A slider's position, range and sizes, and the arithmetic that painting,
// dragging and the keys share. The sizes are those of its pictures; all of
// them stay 0 while no picture is loaded.
struct SliderGeometry {
    int m_nRangeMax = 100;
    int m_nRangeMin = 0;
    int m_nPosition = 0;
    int m_nPageStep = 20;
    int m_cxControl = 0;
    int m_cyControl = 0;
    int m_cxThumb = 0;
    int m_cyThumb = 0;
    int m_cxChannel = 0;
    int m_cyChannel = 0;
    bool m_bVerticalLayout = false;

    // The position `pos` limited to the range: first to the maximum, then to
    // the minimum, so a range whose minimum lies above its maximum holds
    // only its minimum.
    int ClampPosition(int pos) const;

    // The pixel of the thumb's centre along the track for `pos`. A range
    // without extent puts every position at the track's start.
    int PositionToPixel(int pos) const;
    // The position whose thumb centre is `pixel`; the fraction is dropped.
    // A track no longer than the thumb holds only the range's minimum.
    int PixelToPosition(int pixel) const;

    // Where the thumb's centre goes for a pointer at (x, y) while the thumb
    // is dragged: the coordinate along the track, kept half a thumb inside
    // the control. The centre follows the pointer without a grab offset.
    int DragPixel(int x, int y) const;

    // The position that `key` asks for; SetPos still limits it to the range.
    int KeyPosition(SliderKey key) const;

    // The channel picture's visible part with the thumb's centre at `pixel`.
    ChannelFill ChannelPart(int pixel) const;
    // The thumb's top-left corner with its centre at `pixel`.
    PixelPoint ThumbTopLeft(int pixel) const;

    // Takes the sizes of the loaded pictures: the control is as large as
    // the larger of the channel and the thumb in each direction.
    void FitPictures(PixelSize channel, PixelSize thumb);
};
