/*
 * Reads the files that only ImageMagick decodes, and turns every page into a QImage when the file
 * opens. Open picks a fixed coder for the format and reads the file into memory under the size
 * limit. It then decodes that memory with the coder forced. It keeps only the first image, except
 * for icons, whose images each become a page. Render then only scales and clips a page already
 * held.
 */
#include "viewer/MagickSource.h"

#include "viewer/DecodeLimits.h"
#include "viewer/MagickHandles.h"
#include "viewer/MagickPixels.h"
#include "viewer/MagickRuntime.h"
#include "viewer/RasterScaling.h"

#include <QFile>

namespace {

// The coder each format is read with, named outright so that ImageMagick
// never guesses another (possibly dangerous) coder from the file's bytes.
const char* CoderOf(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Psd: return "PSD";
    case ImageFormat::Pcx: return "PCX";
    case ImageFormat::Wmf: return "WMF";
    case ImageFormat::Wbmp: return "WBMP";
    case ImageFormat::Tga: return "TGA";
    case ImageFormat::Pgx: return "PGX";
    case ImageFormat::SunRaster: return "SUN";
    case ImageFormat::Pam: return "PAM";
    case ImageFormat::Ico: return "ICO";
    default: return nullptr;
    }
}

QString ReadBytes(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the file cannot be read (%1)").arg(file.errorString());
    // The size is checked before readAll, so a file that is too large is never loaded. An empty
    // return means success, and `bytes` is filled only then.
    if (file.size() > DecodeLimits::kMaxFileBytes)
        return QStringLiteral("the file is too large");
    bytes = file.readAll();
    return {};
}

QString MagickReason(const MagickCore::ExceptionInfo& exception)
{
    // An exception with no reason text is reported as no image found.
    if (!exception.reason)
        return QStringLiteral("no image found");
    return QString::fromLocal8Bit(exception.reason);
}

} // namespace

CMagickSource::CMagickSource(std::vector<QImage> pages)
    : m_pages(std::move(pages))
{
}

std::unique_ptr<CMagickSource> CMagickSource::Open(const QString& path, ImageFormat format, QString& error)
{
    const char* coder = CoderOf(format);
    if (!coder) {
        error = QStringLiteral("the format is not supported");
        return nullptr;
    }
    QByteArray bytes;
    error = ReadBytes(path, bytes);
    if (!error.isEmpty())
        return nullptr;
    MagickRuntime::Ensure();
    const MagickHandles::ImageInfo info(MagickCore::AcquireImageInfo());
    // Setting the magick field and a filename prefix of the coder's name, with affirm set, makes
    // ImageMagick take the format as given rather than detect it.
    MagickCore::CopyMagickString(info->magick, coder, MaxTextExtent);
    MagickCore::FormatLocaleString(info->filename, MaxTextExtent, "%s:", coder);
    info->affirm = MagickCore::MagickTrue;
    if (format != ImageFormat::Ico) {
        // One image: a Photoshop file's first is its flattened composite.
        info->scene = 0;
        info->number_scenes = 1;
    }
    const MagickHandles::Exception exception = MagickHandles::MakeException();
    const MagickHandles::ImageList images(
        MagickCore::BlobToImage(info.get(), bytes.constData(), static_cast<size_t>(bytes.size()), exception.get()));
    // Warnings below ErrorException are let through; a null list or a severity of error refuses
    // the file.
    if (!images || exception->severity >= MagickCore::ErrorException) {
        error = QStringLiteral("the image cannot be decoded (%1)").arg(MagickReason(*exception));
        return nullptr;
    }
    std::vector<QImage> pages;
    for (const MagickCore::Image* image = images.get(); image; image = MagickCore::GetNextImageInList(image)) {
        QImage page = MagickPixels::ToQImage(image, error);
        // A page that fails to convert fails the whole open, with the conversion's message left in
        // `error`.
        if (page.isNull())
            return nullptr;
        pages.push_back(std::move(page));
        // Only icons go on past the first image.
        if (format != ImageFormat::Ico)
            break;
    }
    return std::unique_ptr<CMagickSource>(new CMagickSource(std::move(pages)));
}

QImage CMagickSource::Render(int index, QSize size, QRect clip, QString& error)
{
    // Scales the decoded page to `size` and returns only `clip` of it; a null image is the only
    // failure reported.
    QImage image = RasterScaling::ScaledClip(m_pages[static_cast<size_t>(index)], size, clip);
    if (image.isNull())
        error = QStringLiteral("the page cannot be scaled");
    return image;
}
