// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/PngStream.h"

#include "viewer/engines/ColourTransform.h"
#include "viewer/engines/DecodeLimits.h"
#include "viewer/engines/Orientation.h"
#include "viewer/engines/RenderCancellation.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <system_error>

namespace {

constexpr png_alloc_size_t kMaxChunkBytes = 16 << 20;
constexpr png_uint_32 kMaxAncillaryChunks = 1000;

// sRGB's white point and primaries, for a file that gives a gamma only.
constexpr ColourProfiles::Chromaticities kSrgbChromaticities { 0.3127, 0.3290, 0.64, 0.33, 0.30, 0.60, 0.15, 0.06 };
constexpr double kSrgbLikeGamma = 1 / 2.2;

bool IsNearSrgb(const ColourProfiles::Chromaticities& xy)
{
    const double given[] = { xy.whiteX, xy.whiteY, xy.redX, xy.redY, xy.greenX, xy.greenY, xy.blueX, xy.blueY };
    const ColourProfiles::Chromaticities& srgb = kSrgbChromaticities;
    const double wanted[]
        = { srgb.whiteX, srgb.whiteY, srgb.redX, srgb.redY, srgb.greenX, srgb.greenY, srgb.blueX, srgb.blueY };
    for (size_t i = 0; i < std::size(given); ++i) {
        if (std::abs(given[i] - wanted[i]) > 0.002)
            return false;
    }
    return true;
}

// The colours the file's samples mean: its iCCP profile, or one made from
// its cHRM and gAMA chunks; none for sRGB, said so or not said at all. A
// gamma near sRGB's, alone or with sRGB's primaries (as ImageMagick writes
// every sRGB picture), is sRGB's, as the writers that add it mean it.
std::vector<uint8_t> ReadProfile(png_structp png, png_infop info)
{
    if (png_get_valid(png, info, PNG_INFO_sRGB))
        return {};
    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 length = 0;
    if (png_get_iCCP(png, info, &name, &compression, &profile, &length) != 0 && profile)
        return std::vector<uint8_t>(profile, profile + length);
    double gamma = kSrgbLikeGamma;
    const bool hasGamma = png_get_gAMA(png, info, &gamma) != 0 && gamma > 0;
    ColourProfiles::Chromaticities xy = kSrgbChromaticities;
    const bool hasChromaticities = png_get_cHRM(png, info, &xy.whiteX, &xy.whiteY, &xy.redX, &xy.redY, &xy.greenX,
                                       &xy.greenY, &xy.blueX, &xy.blueY)
        != 0;
    const bool srgbGamma = !hasGamma || std::abs(gamma - kSrgbLikeGamma) < 0.01;
    if (srgbGamma && (!hasChromaticities || IsNearSrgb(xy)))
        return {};
    return ColourProfiles::FromChromaticities(xy, gamma);
}

} // namespace

CPngStream::~CPngStream()
{
    End();
}

void CPngStream::End()
{
    if (m_png)
        png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr);
    m_png = nullptr;
    m_info = nullptr;
}

void CPngStream::OnError(png_structp png, png_const_charp message)
{
    auto* self = static_cast<CPngStream*>(png_get_error_ptr(png));
    // libpng says why a header is invalid ("Image width is zero in IHDR")
    // only as a warning before its error.
    self->m_message = self->m_warning.empty() ? std::string(message) : message + (" (" + self->m_warning + ")");
    png_longjmp(png, 1);
}

void CPngStream::OnWarning(png_structp png, png_const_charp message)
{
    auto* self = static_cast<CPngStream*>(png_get_error_ptr(png));
    if (self->m_warning.empty())
        self->m_warning = message;
}

void CPngStream::OnRead(png_structp png, png_bytep data, size_t size)
{
    auto* self = static_cast<CPngStream*>(png_get_io_ptr(png));
    if (!self->m_input->Read(data, size, self->m_damage)) {
        self->m_endOfFile = self->m_damage.empty();
        png_error(png, self->m_endOfFile ? "the file ends early" : self->m_damage.c_str());
    }
}

std::string CPngStream::Failure(const std::string& where) const
{
    if (m_endOfFile)
        return "the file ends inside " + where;
    // libpng's words when the compressed pixels end while the file goes on.
    if (m_message == "Not enough image data")
        return "the PNG's pixel data ends inside " + where;
    return "the PNG data is damaged: " + m_message;
}

bool CPngStream::Begin(const std::filesystem::path& path, std::string& error)
{
    End();
    m_endOfFile = false;
    m_message.clear();
    m_warning.clear();
    std::unique_ptr<CInputFile> file = CInputFile::Open(path, error);
    if (!file)
        return false;
    m_input.reset();
    try {
        m_input = std::make_unique<CPngInflateAhead>(std::move(file));
    } catch (const std::system_error&) {
        error = "no thread can be started to read the PNG";
        return false;
    }
    m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &CPngStream::OnError, &CPngStream::OnWarning);
    m_info = m_png ? png_create_info_struct(m_png) : nullptr;
    if (!m_info) {
        error = "not enough memory to start reading the PNG";
        return false;
    }
    if (setjmp(png_jmpbuf(m_png))) {
        error = Failure("the PNG header");
        return false;
    }
    png_set_read_fn(m_png, this, &CPngStream::OnRead);
    CPngInflateAhead::PrepareReader(m_png);
    // Sides are judged by our own limits below, with our own words.
    png_set_user_limits(m_png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    // Text and colour-profile chunks are inflated whole: bounded too.
    png_set_chunk_malloc_max(m_png, kMaxChunkBytes);
    png_set_chunk_cache_max(m_png, kMaxAncillaryChunks);
    png_read_info(m_png, m_info);
    const png_uint_32 width = png_get_image_width(m_png, m_info);
    const png_uint_32 height = png_get_image_height(m_png, m_info);
    // Before libpng sizes its row buffers from the header.
    if (!DecodeLimits::FitsStreamedPage(width, height)) {
        error = DecodeLimits::SizeError(width, height);
        return false;
    }
    m_size = { static_cast<int>(width), static_cast<int>(height) };
    // A camera's or phone's orientation, in an eXIf chunk before the pixels.
    png_uint_32 exifLength = 0;
    png_bytep exif = nullptr;
    m_orientation = png_get_eXIf_1(m_png, m_info, &exifLength, &exif) != 0 && exif
        ? Orientations::FromExif({ exif, exifLength })
        : Orientations::kUpright;
    m_profile = ReadProfile(m_png, m_info);
    m_interlaced = png_get_interlace_type(m_png, m_info) != PNG_INTERLACE_NONE;
    png_set_expand(m_png);
    png_set_scale_16(m_png);
    png_set_gray_to_rgb(m_png);
    png_set_add_alpha(m_png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(m_png);
    // No interlace handling: an interlaced file's passes come as they are.
    png_read_update_info(m_png, m_info);
    if (png_get_rowbytes(m_png, m_info) != static_cast<size_t>(width) * 4)
        png_error(m_png, "unexpected pixel layout");
    return true;
}

bool CPngStream::ReadRow(uint8_t* bgra, const std::string& where, std::string& error)
{
    // Interlaced pages pass over whole passes before their first row: each
    // row read may be where a cancelled render stops.
    if (RenderCancellation::IsRequested()) {
        error = RenderCancellation::kCancelled;
        return false;
    }
    if (setjmp(png_jmpbuf(m_png))) {
        error = Failure(where);
        return false;
    }
    png_read_row(m_png, bgra, nullptr);
    return true;
}
