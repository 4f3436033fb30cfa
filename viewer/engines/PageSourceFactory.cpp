// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/PageSourceFactory.h"

#include "viewer/engines/ApngSource.h"
#include "viewer/engines/BmpDecoder.h"
#include "viewer/engines/DecodeLimits.h"
#include "viewer/engines/GifDecoder.h"
#include "viewer/engines/ImageFormat.h"
#include "viewer/engines/Jpeg2000Source.h"
#include "viewer/engines/JpegFrame.h"
#include "viewer/engines/MagickSource.h"
#include "viewer/engines/PdfSource.h"
#include "viewer/engines/PngDecoder.h"
#include "viewer/engines/PnmDecoder.h"
#include "viewer/engines/QtReaderSource.h"
#include "viewer/engines/RowSource.h"
#include "viewer/engines/SizeRefusal.h"
#include "viewer/engines/TiffSource.h"
#include "viewer/engines/VipsSource.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A page of one of our row decoders, or nothing with `error` set.
template<typename Decoder>
std::unique_ptr<CPageSource> OpenRows(const std::filesystem::path& path, QString& error)
{
    // The decoder's own reason becomes `error`. On success the row decoder is wrapped in a
    // CRowSource, which drives it as a page source.
    std::string reason;
    std::unique_ptr<Decoder> decoder = Decoder::Open(path, reason);
    if (!decoder) {
        error = QString::fromStdString(reason);
        return nullptr;
    }
    return std::make_unique<CRowSource>(std::move(decoder));
}

// Qt's reader composites every frame of a GIF onto its whole canvas, as an
// animation shows them; a canvas too large to hold shows its first picture,
// decoded row by row.
std::unique_ptr<CPageSource> OpenGif(const std::filesystem::path& path, QString& error)
{
    std::string reason;
    // The row decoder is opened here only to learn the canvas size. When it fails, or the canvas
    // fits within the whole-decode limit, it is dropped and Qt's reader opens the file; the error
    // reported is then Qt's.
    std::unique_ptr<CGifDecoder> decoder = CGifDecoder::Open(path, reason);
    if (decoder && decoder->Size().Area() > DecodeLimits::kMaxWholeDecodePixels)
        return std::make_unique<CRowSource>(std::move(decoder));
    return CQtReaderSource::Open(path, "gif", error);
}

bool IsCmykJpeg(const std::filesystem::path& path)
{
    // Four components marks CMYK. A frame header that cannot be read counts as not CMYK, so the
    // file goes to Qt's reader.
    const std::optional<JpegFrame> frame = JpegFrames::Read(path);
    return frame && frame->components == 4;
}

} // namespace

namespace PageSourceFactory {

std::unique_ptr<CPageSource> Open(const std::filesystem::path& path, QString& error, ViewerErrorKind& kind)
{
    // Reset first, so that a success reports None whatever the caller passed in.
    kind = ViewerErrorKind::None;
    const QFileInfo info(path);
    if (!info.exists()) {
        kind = ViewerErrorKind::Missing;
        error = QStringLiteral("the file does not exist");
        return nullptr;
    }
    if (!info.isFile()) {
        kind = ViewerErrorKind::NotAFile;
        error = QStringLiteral("it is not a file");
        return nullptr;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        kind = ViewerErrorKind::Unreadable;
        error = QStringLiteral("the file cannot be read (%1)").arg(file.errorString());
        return nullptr;
    }
    // Only the signature bytes are read, and the file is closed again, because each engine opens
    // the path itself.
    const QByteArray head = file.read(ImageFormats::kSignatureBytes);
    file.close();
    if (head.isEmpty()) {
        kind = ViewerErrorKind::Damaged;
        error = QStringLiteral("the file is empty");
        return nullptr;
    }
    // The content decides the format where it can; the file's suffix is passed along as a hint.
    const ImageFormat format = ImageFormats::DetectFormat(
        { reinterpret_cast<const unsigned char*>(head.constData()), static_cast<size_t>(head.size()) },
        info.suffix().toStdString());

    // Set up before any engine opens the file, so that a size refusal marked while opening turns a
    // failure below into TooLarge rather than Damaged.
    const SizeRefusal::Watch refusals;
    std::unique_ptr<CPageSource> source;
    switch (format) {
    case ImageFormat::Unknown:
        kind = ViewerErrorKind::Unsupported;
        error = QStringLiteral("it is not an image of a supported format");
        return nullptr;
    case ImageFormat::Jpeg:
        // Qt's reader turns CMYK into RGB by rule of thumb; libvips goes by
        // the file's CMYK profile (or a standard one).
        source = IsCmykJpeg(path) ? std::unique_ptr<CPageSource>(CVipsSource::Open(path, format, error))
                                  : CQtReaderSource::Open(path, "jpeg", error);
        break;
    case ImageFormat::Png:
        // CApngSource::Open takes no error. When it gives nothing, the row decoder opens the file,
        // and its reason is the one reported.
        source = CApngSource::Open(path);
        if (!source)
            source = OpenRows<CPngDecoder>(path, error);
        break;
    case ImageFormat::Bmp:
        source = OpenRows<CBmpDecoder>(path, error);
        break;
    case ImageFormat::Gif:
        source = OpenGif(path, error);
        break;
    case ImageFormat::Pnm:
    case ImageFormat::Pam:
        source = OpenRows<CPnmDecoder>(path, error);
        break;
    case ImageFormat::Tiff: {
        std::unique_ptr<CTiffSource> tiff = CTiffSource::Open(path, error);
        // CMYK pages with their profile are shown by it through libvips,
        // where they are within its limits; libtiff shows the rest.
        if (tiff && tiff->HasProfiledCmykPage()) {
            // Kept apart from `error`, so a libvips failure does not replace the reason libtiff
            // would give. When libvips fails, the libtiff source opened above is used instead.
            QString vipsError;
            source = CVipsSource::Open(path, format, vipsError);
        }
        // When libtiff itself failed, `tiff` is null, so `source` stays null and `error` holds
        // libtiff's reason.
        if (!source)
            source = std::move(tiff);
        break;
    }
    case ImageFormat::Pdf:
        source = CPdfSource::Open(path, error);
        break;
    case ImageFormat::Jp2:
    case ImageFormat::J2k:
        source = CJpeg2000Source::Open(path, format, error);
        break;
    case ImageFormat::WebP:
    case ImageFormat::Heif:
    case ImageFormat::Avif:
    case ImageFormat::Jxl:
    case ImageFormat::Svg:
    case ImageFormat::Svgz:
        source = CVipsSource::Open(path, format, error);
        break;
    default:
        // Formats not named above are all opened through ImageMagick.
        source = CMagickSource::Open(path, format, error);
        break;
    }
    // A source that opens but holds no page counts as a failure, so callers can always show page
    // 0.
    if (source && source->PageCount() < 1) {
        error = QStringLiteral("the file holds no page");
        source.reset();
    }
    if (!source)
        kind = refusals.Refused() ? ViewerErrorKind::TooLarge : ViewerErrorKind::Damaged;
    return source;
}

// Calls the full overload with a kind of its own and throws the kind away.
std::unique_ptr<CPageSource> Open(const std::filesystem::path& path, QString& error)
{
    ViewerErrorKind kind = ViewerErrorKind::None;
    return Open(path, error, kind);
}

} // namespace PageSourceFactory
