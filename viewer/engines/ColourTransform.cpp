#include "viewer/engines/ColourTransform.h"

#include <lcms2.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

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

TransformRef MakeTransform(void* in, void* out, cmsUInt32Number layout)
{
    return TransformRef(cmsCreateTransform(in, layout, out, layout, kIntent, cmsFLAGS_COPY_ALPHA));
}

} // namespace

struct CColourTransform::Handles {
    TransformRef opaque;
    TransformRef premultiplied;
};

CColourTransform::CColourTransform(std::unique_ptr<Handles> handles)
    : m_handles(std::move(handles))
{
}

CColourTransform::~CColourTransform() = default;

std::unique_ptr<CColourTransform> CColourTransform::Make(
    std::span<const uint8_t> source, std::span<const uint8_t> destination)
{
    if ((source.empty() || ColourProfiles::IsSrgb(source)) && (destination.empty() || ColourProfiles::IsSrgb(destination)))
        return nullptr;
    const ProfileRef in = OpenProfile(source);
    const ProfileRef out = OpenProfile(destination);
    if (!in || !out || cmsGetColorSpace(in.get()) != cmsSigRgbData || cmsGetColorSpace(out.get()) != cmsSigRgbData)
        return nullptr;
    auto handles = std::make_unique<Handles>();
    handles->opaque = MakeTransform(in.get(), out.get(), kOpaqueLayout);
    handles->premultiplied = MakeTransform(in.get(), out.get(), kPremultipliedLayout);
    if (!handles->opaque || !handles->premultiplied)
        return nullptr;
    return std::unique_ptr<CColourTransform>(new CColourTransform(std::move(handles)));
}

void CColourTransform::Apply(uint32_t* pixels, size_t count, bool premultiplied) const
{
    void* transform = premultiplied ? m_handles->premultiplied.get() : m_handles->opaque.get();
    // lcms2 counts pixels in 32 bits.
    constexpr size_t kBatch = size_t{1} << 24;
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
    const cmsCIExyYTRIPLE primaries { { xy.redX, xy.redY, 1.0 }, { xy.greenX, xy.greenY, 1.0 }, { xy.blueX, xy.blueY, 1.0 } };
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

bool IsSrgb(std::span<const uint8_t> profile)
{
    const ProfileRef in = OpenProfile(profile);
    const ProfileRef srgb(cmsCreate_sRGBProfile());
    if (!in || !srgb || cmsGetColorSpace(in.get()) != cmsSigRgbData)
        return false;
    const TransformRef transform(cmsCreateTransform(in.get(), TYPE_RGB_8, srgb.get(), TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0));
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
