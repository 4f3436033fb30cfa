// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/LabelText.h"

#include "skin/description/SkinFields.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

std::string LabelFaceName(std::string_view face)
{
    // substr stops at the end of the text, so a shorter name is kept whole.
    return std::string(face.substr(0, kMaxFaceNameLength));
}

std::optional<int> LabelFontPixels(int points)
{
    if (points == 0)
        return std::nullopt;
    // The value is widened to 64 bits first, so the magnitude of the most negative int exists and
    // times 96 cannot overflow.
    const std::int64_t magnitude = std::llabs(std::int64_t { points });
    // Adding 36, half of 72, rounds to the nearest pixel: 9 points give (864 + 36) / 72 = 12, and
    // 10 points give 996 / 72 = 13.
    const std::int64_t pixels = (magnitude * 96 + 36) / 72;
    // The cap of 1000 keeps the narrowing cast within int.
    return static_cast<int>(std::min<std::int64_t>(pixels, kMaxLabelFontPixels));
}

std::string LabelLines(std::string_view text)
{
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            lines += '\n';
            // A "\r\n" pair becomes one line break, not two; a lone "\n" is copied by the else
            // branch.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            lines += text[i];
        }
    }
    return lines;
}

std::string TimeDisplayText(int position, int rangeMax)
{
    return FormatTime(position) + "/" + FormatTime(rangeMax);
}
