// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/ColourTransform.h"

#include <lcms2.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <mutex>

namespace {

struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using ProfileRef = std::unique_ptr<void, ProfileCloser>;

struct TransformDeleter {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using TransformRef = std::unique_ptr<void, TransformDeleter>;

// lcms2 reports what it cannot read on the terminal; a profile that does not
// read is passed over like a missing one.
void QuietenLcms()
{
    static const bool once = [] {
        cmsSetLogErrorHandler([](cmsContext, cmsUInt32Number, const char*) {});
        return true;
    }();
    (void)once;
}

ProfileRef OpenProfile(std::span<const uint8_t> icc)
{
    QuietenLcms();
    if (icc.empty())
        return ProfileRef(cmsCreate_sRGBProfile());
    return ProfileRef(cmsOpenProfileFromMem(icc.data(), static_cast<cmsUInt32Number>(icc.size())));
}

// Qt's 32-bit pixels in memory order: B, G, R, A on a little-endian machine.
constexpr cmsUInt32Number kOpaqueLayout = std::endian::native == std::endian::little ? TYPE_BGRA_8 : TYPE_ARGB_8;
constexpr cmsUInt32Number kPremultipliedLayout
    = std::endian::native == std::endian::little ? TYPE_BGRA_8_PREMUL : TYPE_ARGB_8_PREMUL;

// Photos are brought into the smaller gamut by the profile's own mapping
// where it has one; matrix profiles fall back to relative colorimetry.
constexpr cmsUInt32Number kIntent = INTENT_PERCEPTUAL;

TransformRef MakeTransform(void* in, void* out, cmsUInt32Number layout, cmsUInt32Number flags)
{
    return TransformRef(cmsCreateTransform(in, layout, out, layout, kIntent, flags | cmsFLAGS_NOCACHE));
}

} // namespace

// The transform for opaque pixels is made at once; the one for pixels with
// alpha, which few pages have, when first needed.
struct CColourTransform::Handles {
    ProfileRef in;
    ProfileRef out;
    TransformRef opaque;
    mutable std::once_flag premultipliedMade;
    mutable TransformRef premultiplied;
};

CColourTransform::CColourTransform(std::unique_ptr<Handles> handles)
    : m_handles(std::move(handles))
{
}

CColourTransform::~CColourTransform() = default;

std::unique_ptr<CColourTransform> CColourTransform::Make(
    std::span<const uint8_t> source, std::span<const uint8_t> destination)
{
    if ((source.empty() || ColourProfiles::IsSrgb(source))
        && (destination.empty() || ColourProfiles::IsSrgb(destination)))
        return nullptr;
    auto handles = std::make_unique<Handles>();
    handles->in = OpenProfile(source);
    handles->out = OpenProfile(destination);
    if (!handles->in || !handles->out || cmsGetColorSpace(handles->in.get()) != cmsSigRgbData
        || cmsGetColorSpace(handles->out.get()) != cmsSigRgbData)
        return nullptr;
    // Opaque pixels keep their alpha byte where it is: lcms2 leaves the
    // extra channel alone in place, and its fastest path takes no copying.
    handles->opaque = MakeTransform(handles->in.get(), handles->out.get(), kOpaqueLayout, 0);
    if (!handles->opaque)
        return nullptr;
    return std::unique_ptr<CColourTransform>(new CColourTransform(std::move(handles)));
}

void CColourTransform::Apply(uint32_t* pixels, size_t count, bool premultiplied) const
{
    if (premultiplied) {
        std::call_once(m_handles->premultipliedMade, [this] {
            m_handles->premultiplied
                = MakeTransform(m_handles->in.get(), m_handles->out.get(), kPremultipliedLayout, cmsFLAGS_COPY_ALPHA);
        });
    }
    void* transform = premultiplied ? m_handles->premultiplied.get() : m_handles->opaque.get();
    // A profile that makes no transform for pixels with alpha leaves them.
    if (!transform)
        return;
    // lcms2 counts pixels in 32 bits.
    constexpr size_t kBatch = size_t { 1 } << 24;
    for (size_t done = 0; done < count; done += kBatch) {
        const auto n = static_cast<cmsUInt32Number>(std::min(kBatch, count - done));
        cmsDoTransform(transform, pixels + done, pixels + done, n);
    }
}

namespace ColourProfiles {

std::vector<uint8_t> FromChromaticities(const Chromaticities& xy, double encodingGamma)
{
    QuietenLcms();
    if (encodingGamma < 0 || xy.whiteY <= 0)
        return {};
    const cmsCIExyY white { xy.whiteX, xy.whiteY, 1.0 };
    const cmsCIExyYTRIPLE primaries { { xy.redX, xy.redY, 1.0 }, { xy.greenX, xy.greenY, 1.0 },
        { xy.blueX, xy.blueY, 1.0 } };
    // The profile's curve decodes the samples: sRGB's piecewise curve
    // (IEC 61966-2-1), or the inverse of the power they were encoded with.
    const double srgb[5] = { 2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045 };
    cmsToneCurve* curve = encodingGamma == kSrgbCurve ? cmsBuildParametricToneCurve(nullptr, 4, srgb)
                                                      : cmsBuildGamma(nullptr, 1.0 / encodingGamma);
    if (!curve)
        return {};
    cmsToneCurve* curves[3] = { curve, curve, curve };
    const ProfileRef profile(cmsCreateRGBProfile(&white, &primaries, curves));
    cmsFreeToneCurve(curve);
    cmsUInt32Number size = 0;
    if (!profile || !cmsSaveProfileToMem(profile.get(), nullptr, &size) || size == 0)
        return {};
    std::vector<uint8_t> bytes(size);
    if (!cmsSaveProfileToMem(profile.get(), bytes.data(), &size))
        return {};
    return bytes;
}

namespace {

// For profiles of three colorants and curves, sameness is read off the
// tags, which costs nothing beside making a transform.
bool SameMatrixShaper(void* profile, void* srgb)
{
    constexpr cmsTagSignature kColorants[] = { cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag };
    constexpr cmsTagSignature kCurves[] = { cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag };
    for (int channel = 0; channel < 3; ++channel) {
        const auto* a = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, kColorants[channel]));
        const auto* b = static_cast<const cmsCIEXYZ*>(cmsReadTag(srgb, kColorants[channel]));
        if (!a || !b || std::abs(a->X - b->X) > 0.002 || std::abs(a->Y - b->Y) > 0.002 || std::abs(a->Z - b->Z) > 0.002)
            return false;
        const auto* curve = static_cast<const cmsToneCurve*>(cmsReadTag(profile, kCurves[channel]));
        const auto* srgbCurve = static_cast<const cmsToneCurve*>(cmsReadTag(srgb, kCurves[channel]));
        if (!curve || !srgbCurve)
            return false;
        for (const float x : { 0.02f, 0.1f, 0.3f, 0.5f, 0.8f })
            if (std::abs(cmsEvalToneCurveFloat(curve, x) - cmsEvalToneCurveFloat(srgbCurve, x)) > 0.002f)
                return false;
    }
    return true;
}

} // namespace

bool IsSrgb(std::span<const uint8_t> profile)
{
    const ProfileRef in = OpenProfile(profile);
    const ProfileRef srgb(cmsCreate_sRGBProfile());
    if (!in || !srgb || cmsGetColorSpace(in.get()) != cmsSigRgbData)
        return false;
    if (cmsIsMatrixShaper(in.get()))
        return SameMatrixShaper(in.get(), srgb.get());
    const TransformRef transform(
        cmsCreateTransform(in.get(), TYPE_RGB_8, srgb.get(), TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0));
    if (!transform)
        return false;
    // The primaries, the greys and a few colours between: any profile that
    // keeps all of them within a step is sRGB for the eye.
    constexpr std::array<std::array<uint8_t, 3>, 9> kProbes { { { 0, 0, 0 }, { 255, 255, 255 }, { 128, 128, 128 },
        { 255, 0, 0 }, { 0, 255, 0 }, { 0, 0, 255 }, { 64, 200, 30 }, { 200, 40, 160 }, { 30, 90, 220 } } };
    std::array<std::array<uint8_t, 3>, 9> converted {};
    cmsDoTransform(transform.get(), kProbes.data(), converted.data(), static_cast<cmsUInt32Number>(kProbes.size()));
    for (size_t i = 0; i < kProbes.size(); ++i) {
        for (size_t c = 0; c < 3; ++c) {
            if (std::abs(int { kProbes[i][c] } - int { converted[i][c] }) > 1)
                return false;
        }
    }
    return true;
}

} // namespace ColourProfiles
