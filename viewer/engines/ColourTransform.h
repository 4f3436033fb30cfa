// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// Brings pixels whose colours an ICC profile describes to the colours of
// the display: sRGB, or the display's own profile where the screen
// publishes one. Built on lcms2; only RGB profiles (matrix or table based)
// apply to the 32-bit RGB pixels the engines produce.
class CColourTransform {
public:
    ~CColourTransform();
    CColourTransform(const CColourTransform&) = delete;
    CColourTransform& operator=(const CColourTransform&) = delete;

    // From `source` (an ICC profile; empty: sRGB) to `destination` (an ICC
    // profile; empty: sRGB). Nothing when there is nothing to do (both
    // sRGB) or nothing that can be done: a profile that does not read, or
    // one that is not RGB.
    static std::unique_ptr<CColourTransform> Make(
        std::span<const uint8_t> source, std::span<const uint8_t> destination);

    // Converts `count` pixels 0xAARRGGBB in place, premultiplied by their
    // alpha when `premultiplied`.
    void Apply(uint32_t* pixels, size_t count, bool premultiplied) const;

private:
    struct Handles;
    explicit CColourTransform(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> m_handles;
};

namespace ColourProfiles {

// The CIE xy chromaticities of a white point and three primaries.
struct Chromaticities {
    double whiteX, whiteY, redX, redY, greenX, greenY, blueX, blueY;
};

// The curve samples were encoded with: sRGB's, or a plain power.
constexpr double kSrgbCurve = 0;

// An RGB profile made from what a file says without one: the
// chromaticities of its white point and primaries (a PNG's cHRM chunk, a
// HEIF's nclx box) and the gamma its samples were encoded with (a PNG's
// gAMA chunk, e.g. 1 / 2.2), or kSrgbCurve. Empty when the values make no
// profile.
std::vector<uint8_t> FromChromaticities(const Chromaticities& xy, double encodingGamma);

// Whether `profile` is the same as sRGB's for the colours it gives (what a
// file says to mean "sRGB" in so many words); untagged pages stay exact.
bool IsSrgb(std::span<const uint8_t> profile);

} // namespace ColourProfiles
