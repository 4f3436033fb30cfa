// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Integer pixel sizes and rectangles for the Qt-free arithmetic of the skin,
// its controls and the viewer. They mirror QSize/QRect closely enough that
// the Qt side converts them in one line.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    int64_t Area() const { return IsEmpty() ? 0 : int64_t { width } * height; }
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The rectangle a skin writes as its edges, right and bottom exclusive;
    // edges given the wrong way round make a negative size. Edges further
    // apart than an int can count, which a broken skin may write, give the
    // largest size there is instead of overflowing.
    static constexpr PixelRect FromEdges(int left, int top, int right, int bottom)
    {
        return { left, top, SaturatedSpan(left, right), SaturatedSpan(top, bottom) };
    }

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    PixelSize Size() const { return { width, height }; }
    bool Contains(const PixelRect& other) const
    {
        return other.x >= x && other.y >= y && other.Right() <= Right() && other.Bottom() <= Bottom();
    }
    PixelRect Intersected(const PixelRect& other) const;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;

private:
    static constexpr int SaturatedSpan(int from, int to)
    {
        const int64_t span = int64_t { to } - from;
        return span > INT32_MAX ? INT32_MAX : span < INT32_MIN ? INT32_MIN : static_cast<int>(span);
    }
};
