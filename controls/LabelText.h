// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a label shows and how large: the arithmetic of its font and text,
// apart from the drawing.

// The longest face name a label keeps; a longer one is cut to this length.
inline constexpr std::size_t kMaxFaceNameLength = 31;
// The largest text a label draws, in pixels. Far beyond anything a skin
// lays out, and small enough that the glyphs of a huge size field cost
// neither time nor memory.
inline constexpr int kMaxLabelFontPixels = 1000;

// The face name as a label keeps it.
std::string LabelFaceName(std::string_view face);

// The text height in pixels for a size of `points` as the skin's author saw
// it, at 96 dots per inch: points x 96 / 72, rounded to the nearest pixel,
// so a skin lays out the same on every screen. The sign is dropped, as the
// platform that skins come from does; none for 0, which keeps the starting
// size.
std::optional<int> LabelFontPixels(int points);

// `text` with every line break ("\r\n", "\r" or "\n") as "\n", so that each
// starts one new line.
std::string LabelLines(std::string_view text);

// The time label's text: the position, then "/", then the end of the range,
// each as "hh:mm:ss".
std::string TimeDisplayText(int position, int rangeMax);
