// SPDX-License-Identifier: GPL-3.0-or-later
// libvips comes before any Qt header.
#include "viewer/engines/VipsLibrary.h"

#include "viewer/engines/VipsSource.h"

#include "viewer/engines/DecodeLimits.h"
#include "viewer/engines/HeifColours.h"
#include "viewer/engines/RasterScaling.h"
#include "viewer/engines/RenderCancellation.h"

#include <algorithm>

namespace {

// A file that claims more pages cannot be paged with 16-bit page numbers.
constexpr int kMaxPages = 32767;

// What the decoding of one whole raster page may take, with the codec's own
// buffers and our copy of the page: the 1 GiB of one open, less what the
// program holds anyway.
constexpr int64_t kMaxDecodeBytes = int64_t { 900 } << 20;

template<class Object>
struct Unref {
    void operator()(Object* object) const { g_object_unref(object); }
};
using ImageRef = std::unique_ptr<VipsImage, Unref<VipsImage>>;
using SourceRef = std::unique_ptr<VipsSource, Unref<VipsSource>>;

// Every page of libvips's comes from a source opened after it loaded.
const VipsLibrary& Vips()
{
    return VipsLibrary::Loaded();
}

QString TakeVipsError()
{
    return QString::fromStdString(Vips().TakeError()).trimmed();
}

const char* FormatName(ImageFormat format)
{
    switch (format) {
    case ImageFormat::WebP:
        return "WebP";
    case ImageFormat::Heif:
        return "HEIF";
    case ImageFormat::Avif:
        return "AVIF";
    case ImageFormat::Jxl:
        return "JPEG XL";
    case ImageFormat::Jpeg:
        return "JPEG";
    case ImageFormat::Tiff:
        return "TIFF";
    default:
        return "SVG";
    }
}

bool IsVector(ImageFormat format)
{
    return format == ImageFormat::Svg || format == ImageFormat::Svgz;
}

// The formats whose files hold several pictures: an animation's frames, a
// collection's images, a document's pages.
bool HasPages(ImageFormat format)
{
    return format == ImageFormat::WebP || format == ImageFormat::Heif || format == ImageFormat::Avif
        || format == ImageFormat::Tiff;
}

// The loader's options for page `index`.
QByteArray PageOption(ImageFormat format, int index)
{
    return HasPages(format) ? "page=" + QByteArray::number(index) : QByteArray();
}

// The file as libvips reads it: by its path alone (a path given to
// libvips's own file functions may carry options in brackets).
SourceRef OpenSource(const std::filesystem::path& path)
{
    return SourceRef(Vips().source_new_from_file(path.c_str()));
}

QString DamagedError(ImageFormat format)
{
    const QString reason = TakeVipsError();
    const QString damaged = QStringLiteral("the %1 data is damaged").arg(QLatin1String(FormatName(format)));
    return reason.isEmpty() ? damaged : damaged + QStringLiteral(": ") + reason;
}

// The header of page `index`; its pixels are not decoded.
ImageRef ReadHeader(const std::filesystem::path& path, ImageFormat format, int index)
{
    const SourceRef source = OpenSource(path);
    if (!source)
        return nullptr;
    return ImageRef(Vips().image_new_from_source(
        source.get(), PageOption(format, index).constData(), "access", VIPS_ACCESS_SEQUENTIAL, nullptr));
}

bool HasProfile(VipsImage* header)
{
    return Vips().image_get_typeof(header, VIPS_META_ICC_NAME) != 0;
}

bool IsCmyk(VipsImage* header)
{
    return Vips().image_get_interpretation(header) == VIPS_INTERPRETATION_CMYK;
}

// A CMYK page (for print: a JPEG, a TIFF page) at `size`, upright, its
// colours brought to sRGB by its own profile, or by a standard press
// profile where it has none. libvips's thumbnail operation ignores the
// page's own CMYK profile, so this is done step by step: loaded (a JPEG
// shrunk in the decoder by a power of two), transformed, then scaled.
ImageRef DrawCmyk(VipsSource* source, ImageFormat format, int index, QSize page, QSize size)
{
    QByteArray options = "page=" + QByteArray::number(index);
    if (format == ImageFormat::Jpeg) {
        int shrink = 1;
        while (
            shrink < 8 && page.width() / (shrink * 2) >= size.width() && page.height() / (shrink * 2) >= size.height())
            shrink *= 2;
        options = "shrink=" + QByteArray::number(shrink);
    }
    VipsImage* loaded
        = Vips().image_new_from_source(source, options.constData(), "access", VIPS_ACCESS_SEQUENTIAL, nullptr);
    if (!loaded)
        return nullptr;
    ImageRef image(loaded);
    VipsImage* upright = nullptr;
    if (Vips().autorot(image.get(), &upright, nullptr) != 0)
        return nullptr;
    image.reset(upright);
    VipsImage* srgb = nullptr;
    if (Vips().icc_transform(image.get(), &srgb, "srgb", "embedded", TRUE, "input_profile", "cmyk", "intent",
            VIPS_INTENT_PERCEPTUAL, nullptr)
        != 0)
        return nullptr;
    image.reset(srgb);
    VipsImage* scaled = nullptr;
    const double across = static_cast<double>(size.width()) / Vips().image_get_width(image.get());
    const double down = static_cast<double>(size.height()) / Vips().image_get_height(image.get());
    if (Vips().resize(image.get(), &scaled, across, "vscale", down, nullptr) != 0)
        return nullptr;
    image.reset(scaled);
    return image;
}

// The most pixels of `header`'s page that decode within kMaxDecodeBytes,
// from the peak memory measured per pixel for each loader: libheif with
// its AV1 decoders holds 13 bytes a pixel (25 for more than 8 bits), with
// HEVC 8 (10 with alpha); libjxl 7, but 38 with alpha; WebP, which is
// decoded shrunk, needs its full size only at 100 % and more. Drawings
// are drawn a piece at a time.
int64_t MostPixels(ImageFormat format, VipsImage* header)
{
    if (IsVector(format))
        return DecodeLimits::kMaxStreamedPixels;
    const bool deep = Vips().image_get_format(header) != VIPS_FORMAT_UCHAR;
    const bool alpha = Vips().image_hasalpha(header) != 0;
    int64_t bytesPerPixel = 10;
    if (format == ImageFormat::Avif)
        bytesPerPixel = deep ? 26 : 14;
    else if (format == ImageFormat::Heif)
        bytesPerPixel = deep ? 24 : 12;
    else if (format == ImageFormat::Jxl)
        bytesPerPixel = alpha ? 40 : 8;
    return std::min(DecodeLimits::kMaxWholeDecodePixels, kMaxDecodeBytes / bytesPerPixel);
}

QSize UprightSize(VipsImage* header)
{
    const QSize stored(Vips().image_get_width(header), Vips().image_get_height(header));
    return Vips().image_get_orientation_swap(header) ? stored.transposed() : stored;
}

// `image` as 8-bit sRGB with or without alpha, ready to be copied out.
ImageRef Displayable(VipsImage* image)
{
    VipsImage* srgb = nullptr;
    if (Vips().colourspace(image, &srgb, VIPS_INTERPRETATION_sRGB, nullptr) != 0)
        return nullptr;
    ImageRef result(srgb);
    if (Vips().image_get_bands(result.get()) > 4) {
        VipsImage* four = nullptr;
        if (Vips().extract_band(result.get(), &four, 0, "n", 4, nullptr) != 0)
            return nullptr;
        result.reset(four);
    }
    if (Vips().image_get_format(result.get()) != VIPS_FORMAT_UCHAR) {
        VipsImage* bytes = nullptr;
        if (Vips().cast(result.get(), &bytes, VIPS_FORMAT_UCHAR, nullptr) != 0)
            return nullptr;
        result.reset(bytes);
    }
    return result;
}

// The pixels of `image` (8-bit sRGB, 3 or 4 bands) as Qt's.
QImage ToQImage(VipsImage* image)
{
    // libvips computes on threads of its own: a cancelled render kills the
    // computation from its progress signal.
    // Its first signal comes as the computation starts, the others as it
    // goes on.
    if (const std::atomic<bool>* cancelled = RenderCancellation::Watched()) {
        Vips().image_set_progress(image, TRUE);
        const auto killIfCancelled = +[](VipsImage* computed, VipsProgress*, void* flag) {
            if (static_cast<const std::atomic<bool>*>(flag)->load(std::memory_order_relaxed))
                Vips().image_set_kill(computed, TRUE);
        };
        for (const char* signal : { "preeval", "eval" })
            g_signal_connect(image, signal, G_CALLBACK(killIfCancelled), const_cast<std::atomic<bool>*>(cancelled));
    }
    size_t bytes = 0;
    void* pixels = Vips().image_write_to_memory(image, &bytes);
    if (!pixels)
        return {};
    const int width = Vips().image_get_width(image);
    const int height = Vips().image_get_height(image);
    const bool alpha = Vips().image_get_bands(image) == 4;
    const QImage wrapped(static_cast<const uchar*>(pixels), width, height, qsizetype { width } * (alpha ? 4 : 3),
        alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QImage converted = wrapped.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    g_free(pixels);
    return converted;
}

} // namespace

CVipsSource::CVipsSource(std::filesystem::path path, ImageFormat format, std::vector<Page> pages)
    : m_path(std::move(path))
    , m_format(format)
    , m_bVector(IsVector(format))
    , m_pages(std::move(pages))
{
}

namespace {

// An animation's frame delays ("delay") and its loop count ("loop", the
// plays, 0 for ever), as libvips reads them from a WebP.
AnimationTiming WebPTiming(VipsImage* image, int frames)
{
    AnimationTiming timing;
    int* delays = nullptr;
    int count = 0;
    if (Vips().image_get_typeof(image, "delay") && Vips().image_get_array_int(image, "delay", &delays, &count) == 0)
        timing.frameDelaysMs.assign(delays, delays + std::min(count, frames));
    int loop = 0;
    if (Vips().image_get_typeof(image, "loop") && Vips().image_get_int(image, "loop", &loop) == 0)
        timing.plays = std::max(loop, 0);
    return timing;
}

} // namespace

std::unique_ptr<CVipsSource> CVipsSource::Open(const std::filesystem::path& path, ImageFormat format, QString& error)
{
    std::string unloaded;
    if (!VipsLibrary::Load(unloaded)) {
        error = QString::fromStdString(unloaded);
        return nullptr;
    }
    const ImageRef first = ReadHeader(path, format, 0);
    if (!first) {
        error = DamagedError(format);
        return nullptr;
    }
    const int pages = HasPages(format) ? std::clamp(Vips().image_get_n_pages(first.get()), 1, kMaxPages) : 1;
    std::vector<Page> entries;
    entries.reserve(static_cast<size_t>(pages));
    for (int page = 0; page < pages; ++page) {
        // An animation's frames share its canvas; a collection's images
        // each have their own size.
        const ImageRef header = page == 0 || format == ImageFormat::WebP ? nullptr : ReadHeader(path, format, page);
        if (page > 0 && format != ImageFormat::WebP && !header) {
            error = DamagedError(format);
            return nullptr;
        }
        VipsImage* const described = header ? header.get() : first.get();
        const QSize size = UprightSize(described);
        const int64_t limit = MostPixels(format, described);
        if (!DecodeLimits::FitsStreamedPage(size.width(), size.height())
            || int64_t { size.width() } * size.height() > limit) {
            error = QString::fromStdString(DecodeLimits::SizeError(size.width(), size.height(), limit));
            return nullptr;
        }
        Page entry { size, HasProfile(described), IsCmyk(described), {} };
        // AVIF writers describe colours by video's primaries and transfer
        // (the nclx box), which libvips passes over; such pages come in
        // their own colours, and ColourManagement brings them to sRGB.
        if ((format == ImageFormat::Heif || format == ImageFormat::Avif) && !entry.profiled) {
            const std::vector<uint8_t> nclx = ReadHeifNclxProfile(path, page);
            entry.native = QByteArray(reinterpret_cast<const char*>(nclx.data()), static_cast<qsizetype>(nclx.size()));
        }
        entries.push_back(std::move(entry));
    }
    auto source = std::unique_ptr<CVipsSource>(new CVipsSource(path, format, std::move(entries)));
    if (format == ImageFormat::WebP)
        source->m_timing = WebPTiming(first.get(), pages);
    return source;
}

QImage CVipsSource::Draw(int index, QSize size, QRect clip, QString& error) const
{
    const SourceRef source = OpenSource(m_path);
    if (!source) {
        error = DamagedError(m_format);
        return {};
    }
    const Page& page = m_pages[static_cast<size_t>(index)];
    ImageRef picture;
    if (page.cmyk) {
        picture = DrawCmyk(source.get(), m_format, index, page.size, size);
    } else {
        // The thumbnail operation shrinks in the decoder where the format
        // can (WebP's scaled decoding, SVG drawn at the size) and turns the
        // page upright; a page with a profile has its colours brought to
        // sRGB, one without keeps its values exactly.
        const QByteArray option = PageOption(m_format, index);
        VipsImage* drawn = nullptr;
        const int failed = page.profiled
            ? Vips().thumbnail_source(source.get(), &drawn, size.width(), "height", size.height(), "size",
                VIPS_SIZE_FORCE, "option_string", option.constData(), "export_profile", "srgb", nullptr)
            : Vips().thumbnail_source(source.get(), &drawn, size.width(), "height", size.height(), "size",
                VIPS_SIZE_FORCE, "option_string", option.constData(), nullptr);
        if (failed == 0)
            picture.reset(drawn);
    }
    if (picture && !clip.isNull()) {
        VipsImage* piece = nullptr;
        picture.reset(Vips().crop(picture.get(), &piece, clip.x(), clip.y(), clip.width(), clip.height(), nullptr) == 0
                ? piece
                : nullptr);
    }
    const ImageRef displayable = picture ? Displayable(picture.get()) : nullptr;
    QImage image = displayable ? ToQImage(displayable.get()) : QImage();
    if (image.isNull())
        error = RenderCancellation::IsRequested() ? QString::fromLatin1(RenderCancellation::kCancelled)
                                                  : DamagedError(m_format);
    return image;
}

QImage CVipsSource::Render(int index, QSize size, QRect clip, QString& error)
{
    const QRect bounded = clip.intersected(QRect(QPoint(0, 0), size));
    if (bounded.isEmpty())
        return {};
    // A drawing is drawn again for each piece, only that piece.
    if (m_bVector)
        return Draw(index, size, bounded, error);
    // A raster page is decoded once at the size asked, up to its own; a
    // larger view enlarges that.
    const QSize full = PageSize(index);
    const bool shrinking = size.width() <= full.width() && size.height() <= full.height();
    const QSize decoded = shrinking ? size : full;
    if (m_cachedIndex != index || m_cachedSize != decoded) {
        m_cachedPage = Draw(index, decoded, QRect(), error);
        if (m_cachedPage.isNull())
            return {};
        m_cachedIndex = index;
        m_cachedSize = decoded;
    }
    return shrinking ? m_cachedPage.copy(bounded) : RasterScaling::ScaledClip(m_cachedPage, size, clip);
}
