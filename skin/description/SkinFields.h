// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ColorRef.h"
#include "base/PixelGeometry.h"

#include <string>
#include <string_view>

// The fields of a description value: a list separated by commas, without
// quoting or escapes.

// Takes the next field off `rest`: the text before the first comma, or all
// of `rest` when there is none (so once the fields are used up, every call
// gives the last one again). `rest` then loses its leading and trailing white
// space; the field itself is not trimmed.
std::string ExtractToken(std::string& rest);

// Four fields, read as integers: left, top, right (exclusive), bottom
// (exclusive).
PixelRect ExtractRect(std::string& rest);

// A colour field, 0xRRGGBB in hexadecimal after "0x" or "0X", otherwise in
// decimal; bits above 23 are ignored. Empty text gives kNoColor; text that is
// not a number reads as 0, black.
COLORREF StringToColor(std::string_view text);

// T-flag: the field starts with a capital T (TRUE, T, Tx; not true or 1).
bool IsTFlag(std::string_view field);
// V-flag: the field starts with a capital V (vertical).
bool IsVFlag(std::string_view field);
// TRUE-flag: the field is exactly "TRUE".
bool IsTrueFlag(std::string_view field);

// Seconds as "hh:mm:ss", at most 99:59:59.
std::string FormatTime(int seconds);
