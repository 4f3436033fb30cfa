#include "viewer/engines/RowShrinking.h"

#include "viewer/engines/BoxDownsampler.h"
#include "viewer/engines/RowDecoder.h"

#include <algorithm>
#include <vector>

namespace RowShrinking {

bool Shrink(CRowDecoder& decoder, PixelSize target, PixelRect clip, std::span<uint32_t> output, std::string& error)
{
    const PixelSize source = decoder.Size();
    const PixelRect bounded = clip.Intersected({0, 0, target.width, target.height});
    if (bounded.IsEmpty() || output.size() < static_cast<size_t>(bounded.Size().Area())) {
        error = "nothing of the page is asked for";
        return false;
    }
    const bool bottomUp = decoder.IsBottomUp();
    CBoxDownsampler shrink(source, target, StoredClip(target, bounded, bottomUp), output);
    if (!decoder.Start(error))
        return false;
    std::vector<uint32_t> row(static_cast<size_t>(source.width));
    if (!decoder.SkipRows(shrink.FirstSourceRow(), row.data(), error))
        return false;
    for (int index = shrink.FirstSourceRow(); index < shrink.EndSourceRow(); ++index) {
        if (!decoder.ReadRow(row.data(), error))
            return false;
        shrink.AddRow(row.data());
    }
    if (!shrink.IsComplete()) {
        error = "the page has fewer rows than it declares";
        return false;
    }
    if (bottomUp)
        TurnUpright(output, bounded.width, bounded.height);
    return true;
}

PixelRect StoredClip(PixelSize target, PixelRect clip, bool bottomUp)
{
    PixelRect stored = clip.Intersected({0, 0, target.width, target.height});
    if (bottomUp)
        stored.y = target.height - stored.Bottom();
    return stored;
}

void TurnUpright(std::span<uint32_t> output, int width, int height)
{
    const auto row = static_cast<ptrdiff_t>(width);
    for (ptrdiff_t top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(output.begin() + top * row, output.begin() + (top + 1) * row, output.begin() + bottom * row);
}

} // namespace RowShrinking
