// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text helpers for names and fields that are ASCII by definition (skin keys,
// file extensions, format names). They never consult the C locale, so a
// Turkish or any other locale cannot turn 'I' into a dotless i, and bytes
// outside ASCII (UTF-8 sequences, code page text) pass through unchanged.

constexpr char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Space, tab, line feed, carriage return, vertical tab and form feed.
constexpr bool IsAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string AsciiLowered(std::string_view text);
std::string AsciiUppered(std::string_view text);

// Whether `a` and `b` are the same text without regard to ASCII letter case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// `text` without its leading and trailing ASCII white space.
std::string_view TrimmedView(std::string_view text);

// Passes leading white space and an optional sign at `i` in `text`; true
// for '-'.
bool SkipSpaceAndSign(std::string_view text, std::size_t& i);

// The C library's atoi rule: leading white space, an optional sign, then
// decimal digits up to the first other character; no digits give 0. Values
// beyond the 32-bit range saturate instead of being undefined.
int AtoI(std::string_view text);
