/*
 * Produces the part `clip` of a page scaled to `target` by feeding decoded source rows, one at a
 * time, to a CBoxDownsampler that writes into `output`. Only the source rows from FirstSourceRow
 * up to EndSourceRow are read, after the decoder skips those before them. Bottom-up pages are
 * handled by mirroring the clip and flipping the result rows at the end.
 */
#include "viewer/RowShrinking.h"

#include "viewer/BoxDownsampler.h"
#include "viewer/RowDecoder.h"

#include <algorithm>
#include <vector>

namespace RowShrinking {

bool Shrink(CRowDecoder& decoder, PixelSize target, PixelRect clip, std::span<uint32_t> output, std::string& error)
{
    const PixelSize source = decoder.Size();
    const PixelRect bounded = clip.Intersected({0, 0, target.width, target.height});
    // `output` must hold the whole clip, width times height, after the clip is bounded to the
    // target.
    if (bounded.IsEmpty() || output.size() < static_cast<size_t>(bounded.Size().Area())) {
        error = "nothing of the page is asked for";
        return false;
    }
    // A page stored bottom-up is shrunk upside down, its clip mirrored, and
    // turned upright at the end: its rows are decoded once, in file order.
    const bool bottomUp = decoder.IsBottomUp();
    PixelRect stored = bounded;
    if (bottomUp)
        stored.y = target.height - bounded.Bottom();
    CBoxDownsampler shrink(source, target, stored, output);
    if (!decoder.Start(error))
        return false;
    std::vector<uint32_t> row(static_cast<size_t>(source.width));
    // The row buffer doubles as scratch space while the rows above the clip's sources are skipped.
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
    if (bottomUp) {
        const auto width = static_cast<size_t>(bounded.width);
        // Swaps pairs of rows from the outside in; an odd middle row stays where it is.
        for (int top = 0, bottom = bounded.height - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(output.begin() + static_cast<ptrdiff_t>(top * width),
                             output.begin() + static_cast<ptrdiff_t>((top + 1) * width),
                             output.begin() + static_cast<ptrdiff_t>(bottom * width));
    }
    return true;
}

} // namespace RowShrinking
