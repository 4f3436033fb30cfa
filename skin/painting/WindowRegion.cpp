// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/painting/WindowRegion.h"

namespace {

// A half-open span of opaque pixels in one row: `left` is the first opaque column and `right` the
// first column after it. The defaulted == lets a whole row's runs be compared with a band's runs
// as vectors.
struct Run {
    int left;
    int right;
    friend bool operator==(const Run&, const Run&) = default;
};

// The opaque runs of one row, maximal so that no two touch.
void FindOpaqueRuns(const std::uint32_t* row, int width, std::uint32_t keyRgb, bool keyIsPixel, std::vector<Run>& runs,
    std::size_t& removed)
{
    runs.clear();
    int x = 0;
    while (x < width) {
        // The mask drops the alpha byte before comparing. When the key is not a pixel colour, this
        // loop never advances, so every pixel lands in a run.
        while (x < width && keyIsPixel && (row[x] & 0xFFFFFFu) == keyRgb) {
            ++x;
            ++removed;
        }
        // Key pixels at the end of a row close it without pushing an empty run.
        if (x == width)
            break;
        const int left = x;
        while (x < width && !(keyIsPixel && (row[x] & 0xFFFFFFu) == keyRgb))
            ++x;
        // With key K, the row K O O K gives the single run {1, 3}: two pixels wide, ending before
        // column 3.
        runs.push_back({ left, x });
    }
}

} // namespace

WindowShape BuildWindowShape(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride, COLORREF key)
{
    WindowShape shape;
    if (!pixels || width <= 0 || height <= 0)
        return shape;

    const bool keyIsPixel = IsPixelColor(key);
    const std::uint32_t keyRgb = ToRgbWord(key);
    std::vector<Run> runs;
    std::vector<Run> bandRuns;
    std::size_t bandStart = 0;
    for (int y = 0; y < height; ++y) {
        // `stride` counts words, not bytes, so it is added to the word pointer directly. Removed
        // pixels add up over all rows into the shape's total.
        FindOpaqueRuns(pixels + y * stride, width, keyRgb, keyIsPixel, runs, shape.removedPixels);
        // A row with the runs of the band above it makes that band taller.
        const bool extendsBand = !runs.empty() && runs == bandRuns && bandStart < shape.rects.size()
            && shape.rects[bandStart].Bottom() == y;
        if (extendsBand) {
            for (std::size_t i = bandStart; i < shape.rects.size(); ++i)
                shape.rects[i].height = y + 1 - shape.rects[i].y;
            continue;
        }
        // An all-key row reaches here with no runs. It pushes nothing and leaves `bandRuns` empty,
        // so the next opaque row always starts a fresh band.
        bandStart = shape.rects.size();
        for (const Run& run : runs)
            shape.rects.push_back(PixelRect::FromEdges(run.left, y, run.right, y + 1));
        // A swap, not a copy: `runs` is cleared on the next call anyway.
        bandRuns.swap(runs);
    }
    return shape;
}

std::size_t CutOutColor(std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride, COLORREF key)
{
    if (!pixels || width <= 0 || height <= 0)
        return 0;
    const bool keyIsPixel = IsPixelColor(key);
    const std::uint32_t keyRgb = ToRgbWord(key);
    std::size_t removed = 0;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = pixels + y * stride;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = row[x] & 0xFFFFFFu;
            const bool cut = keyIsPixel && rgb == keyRgb;
            // A cut pixel becomes all zero bits. Any other pixel keeps its RGB, with alpha forced
            // to 0xFF.
            row[x] = cut ? 0u : rgb | 0xFF000000u;
            removed += cut;
        }
    }
    return removed;
}
