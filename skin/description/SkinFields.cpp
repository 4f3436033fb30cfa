// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/description/SkinFields.h"

#include "base/AsciiText.h"

#include <cstdint>
#include <cstdio>

namespace {

// Gives the value of a hex digit in either letter case, and -1 for any other character, which is
// what ends the digit loop in StringToColor.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// The field is cut from `rest` before trimming. Example: "10, 20 " gives "10" and leaves "20"; the
// next call finds no comma and gives "20" but leaves `rest` as "20", so that field repeats.
std::string ExtractToken(std::string& rest)
{
    std::string field;
    if (const std::size_t comma = rest.find(','); comma != std::string::npos) {
        field = rest.substr(0, comma);
        rest.erase(0, comma + 1);
    } else {
        field = rest;
    }
    // Only `rest` is trimmed, so space before a comma stays in the field ("1 ,2" gives "1 ").
    rest = std::string(TrimmedView(rest));
    return field;
}

PixelRect ExtractRect(std::string& rest)
{
    // Each call consumes one field, so the four must be read in this order: left, top, right,
    // bottom.
    const int left = AtoI(ExtractToken(rest));
    const int top = AtoI(ExtractToken(rest));
    const int right = AtoI(ExtractToken(rest));
    const int bottom = AtoI(ExtractToken(rest));
    return PixelRect::FromEdges(left, top, right, bottom);
}

COLORREF StringToColor(std::string_view text)
{
    if (text.empty())
        return kNoColor;

    // Read as the shell's hex-aware string-to-integer does: white space, a
    // sign, then "0x" and hex digits or plain decimal digits.
    std::size_t i = 0;
    const bool negative = SkipSpaceAndSign(text, i);
    std::uint32_t n = 0;
    // The prefix counts only when a character follows the '0'; "0x" with no digits after it reads
    // as 0.
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        // Example: "0xFF8000" gives n = 0xFF8000. Past eight digits the uint32 wraps, and higher
        // digits are shifted out.
        for (i += 2; i < text.size() && HexDigit(text[i]) >= 0; ++i)
            n = n * 16 + static_cast<std::uint32_t>(HexDigit(text[i]));
    } else {
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            n = n * 10 + static_cast<std::uint32_t>(text[i] - '0');
    }
    // Negation is modulo 2^32, so "-1" becomes 0xFFFFFFFF, whose low three bytes are all 0xFF.
    if (negative)
        n = 0u - n;
    // Red comes from bits 16 to 23, green from bits 8 to 15 and blue from bits 0 to 7.
    return MakeColorRef(n >> 16, n >> 8, n);
}

bool IsTFlag(std::string_view field)
{
    return field.starts_with('T');
}
bool IsVFlag(std::string_view field)
{
    return field.starts_with('V');
}
bool IsTrueFlag(std::string_view field)
{
    return field == "TRUE";
}

std::string FormatTime(int seconds)
{
    // 359999 is 99:59:59, the largest time whose hours fit two digits.
    if (seconds > 359999)
        seconds = 359999;
    const int hours = seconds / 3600;
    // Example: 3725 gives hours 1, minutes (3725 - 3600) / 60 = 2 and seconds 5, so "01:02:05".
    const int minutes = (seconds - hours * 3600) / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, seconds % 60);
    return text;
}
