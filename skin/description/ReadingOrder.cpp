// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/description/ReadingOrder.h"

#include <algorithm>
#include <numeric>

namespace {

// Whether the middle of `a` lies beside `b`, between its top and bottom.
bool Beside(const PixelRect& a, const PixelRect& b)
{
    const int middle = a.y + a.height / 2;
    return middle >= b.y && middle < b.Bottom();
}

} // namespace

std::vector<std::size_t> ReadingOrder(const std::vector<PixelRect>& rects)
{
    std::vector<std::size_t> order(rects.size());
    std::iota(order.begin(), order.end(), std::size_t { 0 });
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::pair(rects[a].y, rects[a].x) < std::pair(rects[b].y, rects[b].x);
    });
    // Rows, each begun by the highest control not yet in a row.
    std::vector<std::size_t> result;
    std::vector<bool> placed(rects.size(), false);
    for (std::size_t first = 0; first < order.size(); ++first) {
        if (placed[order[first]])
            continue;
        const PixelRect& lead = rects[order[first]];
        std::vector<std::size_t> row;
        for (std::size_t i = first; i < order.size(); ++i) {
            const PixelRect& rect = rects[order[i]];
            if (!placed[order[i]] && Beside(rect, lead) && Beside(lead, rect)) {
                row.push_back(order[i]);
                placed[order[i]] = true;
            }
        }
        if (row.empty()) { // a control without height
            row.push_back(order[first]);
            placed[order[first]] = true;
        }
        std::stable_sort(row.begin(), row.end(), [&](std::size_t a, std::size_t b) { return rects[a].x < rects[b].x; });
        result.insert(result.end(), row.begin(), row.end());
    }
    return result;
}
