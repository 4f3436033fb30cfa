// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/Jpeg2000Decoder.h"

#include "viewer/engines/Jpeg2000Pixels.h"
#include "viewer/engines/RenderCancellation.h"

#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <openjpeg.h>

namespace {

// These deleters release each openjpeg object whichever way Start, ReadHeader or Decode returns.
struct CodecRelease {
    void operator()(opj_codec_t* codec) const { opj_destroy_codec(codec); }
};
struct StreamRelease {
    void operator()(opj_stream_t* stream) const { opj_stream_destroy(stream); }
};
struct ImageRelease {
    void operator()(opj_image_t* image) const { opj_image_destroy(image); }
};
struct InfoRelease {
    // opj_destroy_cstr_info takes the address of the pointer, so the deleter passes &info.
    void operator()(opj_codestream_info_v2_t* info) const { opj_destroy_cstr_info(&info); }
};

using Codec = std::unique_ptr<opj_codec_t, CodecRelease>;
using Stream = std::unique_ptr<opj_stream_t, StreamRelease>;
using Image = std::unique_ptr<opj_image_t, ImageRelease>;
using Info = std::unique_ptr<opj_codestream_info_v2_t, InfoRelease>;

// An open codec positioned after the main header. openjpeg reports damage
// through its error callback; warnings and progress stay quiet.
struct Reading {
    // Members are destroyed in reverse order: image, then codec, then stream. The codec therefore
    // goes before the stream it reads from.
    QString openjpegError;
    Stream stream;
    Codec codec;
    Image image;

    QString Reason(const QString& fallback) const
    {
        return openjpegError.isEmpty() ? fallback : QStringLiteral("%1 (%2)").arg(fallback, openjpegError);
    }
};

// The file as openjpeg reads it, read as ended once the render it serves is
// cancelled: openjpeg reads each tile's data before it decodes the tile,
// so the render of a tiled page stops at the next tile.
OPJ_SIZE_T ReadFile(void* buffer, OPJ_SIZE_T size, void* file)
{
    // openjpeg takes (OPJ_SIZE_T)-1 as the end of the data. A read of zero bytes, whether at the
    // end of the file or after cancellation, is reported that way.
    const size_t read = RenderCancellation::IsRequested() ? 0 : std::fread(buffer, 1, size, static_cast<FILE*>(file));
    return read > 0 ? read : static_cast<OPJ_SIZE_T>(-1);
}

OPJ_OFF_T SkipInFile(OPJ_OFF_T bytes, void* file)
{
    // openjpeg expects the number of bytes skipped, or -1 on failure.
    return fseeko(static_cast<FILE*>(file), bytes, SEEK_CUR) == 0 ? bytes : -1;
}

OPJ_BOOL SeekInFile(OPJ_OFF_T offset, void* file)
{
    return fseeko(static_cast<FILE*>(file), offset, SEEK_SET) == 0 ? OPJ_TRUE : OPJ_FALSE;
}

void CloseFile(void* file)
{
    std::fclose(static_cast<FILE*>(file));
}

Stream OpenStream(const std::filesystem::path& path)
{
    // Until opj_stream_set_user_data hands the FILE to the stream, each failure path must close it
    // here. After that, CloseFile runs when the stream is destroyed.
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return nullptr;
    if (fseeko(file, 0, SEEK_END) != 0) {
        std::fclose(file);
        return nullptr;
    }
    // A failed ftello (-1) is clamped to a length of 0.
    const auto length = static_cast<OPJ_UINT64>(std::max<off_t>(ftello(file), 0));
    std::rewind(file);
    Stream stream(opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_TRUE));
    if (!stream) {
        std::fclose(file);
        return nullptr;
    }
    opj_stream_set_user_data(stream.get(), file, CloseFile);
    opj_stream_set_user_data_length(stream.get(), length);
    opj_stream_set_read_function(stream.get(), ReadFile);
    opj_stream_set_skip_function(stream.get(), SkipInFile);
    opj_stream_set_seek_function(stream.get(), SeekInFile);
    return stream;
}

void Quiet(const char*, void*)
{
}

// Only the first error message is kept; later ones are ignored.
void KeepError(const char* message, void* reading)
{
    QString& error = static_cast<Reading*>(reading)->openjpegError;
    if (error.isEmpty())
        error = QString::fromLocal8Bit(message).trimmed();
}

// Each ReadHeader and Decode call opens the file afresh with its own stream and codec, so the
// calls share no openjpeg state.
bool Start(Reading& reading, const std::filesystem::path& path, ImageFormat format, QString& error)
{
    reading.stream = OpenStream(path);
    if (!reading.stream) {
        error = QStringLiteral("the file cannot be read");
        return false;
    }
    // JP2 is read with its box wrapper; anything else is read as a raw codestream.
    reading.codec.reset(opj_create_decompress(format == ImageFormat::Jp2 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K));
    opj_set_info_handler(reading.codec.get(), Quiet, nullptr);
    opj_set_warning_handler(reading.codec.get(), Quiet, nullptr);
    // The callback writes into `reading`, which holds the codec and so outlives every callback.
    opj_set_error_handler(reading.codec.get(), KeepError, &reading);
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    opj_image_t* image = nullptr;
    // The header is read only if decoder setup succeeded.
    const bool read = opj_setup_decoder(reading.codec.get(), &parameters)
        && opj_read_header(reading.stream.get(), reading.codec.get(), &image);
    // The image is taken into `reading` even when the header read failed, so a partly built image
    // is still freed.
    reading.image.reset(image);
    if (!read || !image) {
        // Cancellation makes ReadFile report the end of the data, which openjpeg treats as damage,
        // so a cancelled render is reported as cancelled instead.
        error = RenderCancellation::IsRequested() ? QString::fromLatin1(RenderCancellation::kCancelled)
                                                  : reading.Reason(QStringLiteral("the JPEG 2000 header is damaged"));
        return false;
    }
    return true;
}

} // namespace

CJpeg2000Decoder::CJpeg2000Decoder(std::filesystem::path path, ImageFormat format)
    : m_path(std::move(path))
    , m_format(format)
{
}

std::optional<Jpeg2000Plan::Codestream> CJpeg2000Decoder::ReadHeader(QString& error) const
{
    Reading reading;
    if (!Start(reading, m_path, m_format, error))
        return std::nullopt;
    const opj_image_t& image = *reading.image;
    const Info info(opj_get_cstr_info(reading.codec.get()));
    // The per-component coding info is read below for every component, so its count must match the
    // image's.
    if (!info || !info->m_default_tile_info.tccp_info || info->nbcomps != image.numcomps || image.numcomps == 0) {
        error = QStringLiteral("the JPEG 2000 header is damaged");
        return std::nullopt;
    }
    // Sides are capped at 2^30 so they fit in an int.
    const auto side = [](OPJ_UINT32 length) { return static_cast<int>(std::min<OPJ_UINT32>(length, 1U << 30)); };
    Jpeg2000Plan::Codestream codestream;
    codestream.page = { side(image.x1 - image.x0), side(image.y1 - image.y0) };
    // The tile is capped at the page. For example, a 1024-wide tile on a 600-wide page becomes 600
    // wide.
    codestream.tile
        = { std::min(side(info->tdx), codestream.page.width), std::min(side(info->tdy), codestream.page.height) };
    // The tile count is multiplied in 64 bits, so tw × th cannot overflow.
    codestream.tiles = int64_t { info->tw } * info->th;
    codestream.components = static_cast<int>(image.numcomps);
    // These start above any value the loop can find, so taking the minimum over the components
    // leaves the smallest.
    OPJ_UINT32 levels = 33;
    OPJ_UINT32 blockBits = 30;
    for (OPJ_UINT32 i = 0; i < image.numcomps; ++i) {
        const opj_tccp_info_t& coding = info->m_default_tile_info.tccp_info[i];
        codestream.precision = std::max(codestream.precision, static_cast<int>(image.comps[i].prec));
        levels = std::min(levels, coding.numresolutions);
        // cblkw and cblkh are read here as base-2 exponents, so their sum is that of the
        // code-block area. For example, 6 + 6 gives 1 << 12 = 4096 below.
        blockBits = std::min(blockBits, coding.cblkw + coding.cblkh);
    }
    // The number of resolutions less one is how many levels can be discarded. For example, 6
    // resolutions allow a reduce of up to 5.
    codestream.maxReduce = levels > 0 ? static_cast<int>(levels) - 1 : 0;
    codestream.codeBlockArea = 1 << blockBits;
    return codestream;
}

QImage CJpeg2000Decoder::Decode(int reduce, PixelRect area, QString& error) const
{
    Reading reading;
    if (!Start(reading, m_path, m_format, error))
        return {};
    opj_codec_set_threads(reading.codec.get(), std::max(1, QThread::idealThreadCount()));
    opj_image_t* image = reading.image.get();
    // `area` is relative to the image's origin, but openjpeg takes reference-grid coordinates. For
    // example, x0 = 100 and area.x = 50 give 150.
    const auto x0 = static_cast<OPJ_INT32>(image->x0) + area.x;
    const auto y0 = static_cast<OPJ_INT32>(image->y0) + area.y;
    // The resolution factor is set before the decode area.
    if (!opj_set_decoded_resolution_factor(reading.codec.get(), static_cast<OPJ_UINT32>(reduce))
        || !opj_set_decode_area(reading.codec.get(), image, x0, y0, x0 + area.width, y0 + area.height)) {
        error = reading.Reason(QStringLiteral("the JPEG 2000 image cannot be decoded at this size"));
        return {};
    }
    // The decode counts as done only when decompression also ends cleanly.
    if (!opj_decode(reading.codec.get(), reading.stream.get(), image)
        || !opj_end_decompress(reading.codec.get(), reading.stream.get())) {
        error = RenderCancellation::IsRequested() ? QString::fromLatin1(RenderCancellation::kCancelled)
                                                  : reading.Reason(QStringLiteral("the JPEG 2000 image is damaged"));
        return {};
    }
    // Whether the source was a JP2 box file is passed on with the decoded image.
    return Jpeg2000Pixels::ToQImage(*image, m_format == ImageFormat::Jp2, error);
}
