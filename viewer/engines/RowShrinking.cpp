// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/RowShrinking.h"

#include "viewer/engines/BoxDownsampler.h"
#include "viewer/engines/RenderCancellation.h"
#include "viewer/engines/RowDecoder.h"

#include <algorithm>
#include <vector>

namespace RowShrinking {

bool Shrink(CRowDecoder& decoder, PixelSize target, PixelRect clip, std::span<uint32_t> output, std::string& error)
{
    const PixelSize source = decoder.Size();
    const PixelRect bounded = clip.Intersected({ 0, 0, target.width, target.height });
    // This check also covers the fill below, which writes exactly the bounded clip's pixels into
    // output.
    if (bounded.IsEmpty() || output.size() < static_cast<size_t>(bounded.Size().Area())) {
        error = "nothing of the page is asked for";
        return false;
    }
    const bool bottomUp = decoder.IsBottomUp();
    // The downsampler gets the clip as the stored rows see it, so for a bottom-up file it fills
    // the output upside down, and TurnUpright flips it at the end.
    CBoxDownsampler shrink(source, target, StoredClip(target, bounded, bottomUp), output);
    if (!decoder.Start(error))
        return false;
    // What the data does not reach stays transparent: the view's background
    // shows there.
    std::fill(output.begin(), output.begin() + static_cast<ptrdiff_t>(bounded.Size().Area()), 0u);
    std::vector<uint32_t> row(static_cast<size_t>(source.width));
    int decoded = 0;
    // Stored rows above the clip are passed over, not added; once that works, decoded counts them,
    // so a later failure reports how far into the file decoding got.
    bool complete = decoder.SkipRows(shrink.FirstSourceRow(), row.data(), error);
    if (complete)
        decoded = shrink.FirstSourceRow();
    for (int index = shrink.FirstSourceRow(); complete && index < shrink.EndSourceRow(); ++index) {
        // Cancellation is checked before each row; a cancelled read only leaves complete false,
        // and the check after the loop turns that into kCancelled instead of a damage note.
        complete = !RenderCancellation::IsRequested() && decoder.ReadRow(row.data(), error);
        if (complete) {
            shrink.AddRow(row.data());
            decoded = index + 1;
        }
    }
    // A render nobody waits for stops without a partial page: the rows
    // that are missing are not the file's fault.
    if (RenderCancellation::IsRequested()) {
        error = RenderCancellation::kCancelled;
        return false;
    }
    // Every row was read without error, yet the downsampler still lacks some: the decoder ran out
    // of rows early without reporting it.
    if (complete && !shrink.IsComplete()) {
        complete = false;
        error = "the page has fewer rows than it declares";
    }
    // Not a row of the page decoded: there is nothing to show.
    if (!complete && decoded == 0)
        return false;
    // A partial page still returns true; the decoder's own reason is kept inside the note.
    if (!complete)
        error = PartialNote(decoded, source.height, bottomUp, error);
    if (bottomUp)
        TurnUpright(output, bounded.width, bounded.height);
    return true;
}

std::string PartialNote(int decoded, int height, bool bottomUp, const std::string& reason)
{
    // A bottom-up file's decoded rows are the page's last ones: with height 480 and decoded 94,
    // the note reads "shown from row 387 of 480".
    const std::string rows = bottomUp ? "shown from row " + std::to_string(height - decoded + 1)
                                      : "shown up to row " + std::to_string(decoded);
    return "damaged: " + rows + " of " + std::to_string(height) + " (" + reason + ")";
}

PixelRect StoredClip(PixelSize target, PixelRect clip, bool bottomUp)
{
    PixelRect stored = clip.Intersected({ 0, 0, target.width, target.height });
    // The clip is mirrored vertically within target, so it lines up with the order in which the
    // stored rows arrive.
    if (bottomUp)
        stored.y = target.height - stored.Bottom();
    return stored;
}

void TurnUpright(std::span<uint32_t> output, int width, int height)
{
    const auto row = static_cast<ptrdiff_t>(width);
    // Row pairs are swapped from the outside in; on an odd height the middle row stays where it
    // is.
    for (ptrdiff_t top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(output.begin() + top * row, output.begin() + (top + 1) * row, output.begin() + bottom * row);
}

} // namespace RowShrinking
