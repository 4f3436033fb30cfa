// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/MagickSource.h"

#include "viewer/engines/DecodeLimits.h"
#include "viewer/engines/MagickCoder.h"
#include "viewer/engines/MagickMetafile.h"
#include "viewer/engines/MagickPixels.h"
#include "viewer/engines/MagickRuntime.h"
#include "viewer/engines/MagickStreamPage.h"
#include "viewer/engines/RasterScaling.h"
#include "viewer/engines/RowSource.h"

#include <QFile>
#include <span>

namespace {

// A size message that names the format: "the TGA image is too large...".
QString SizeError(const MagickCoder& coder, const MagickCore::Image& image, int64_t maxPixels)
{
    const QString text = QString::fromStdString(
        DecodeLimits::SizeError(static_cast<int64_t>(image.columns), static_cast<int64_t>(image.rows), maxPixels));
    // QString::replace changes every occurrence, working on a copy of the text from DecodeLimits.
    return QString(text).replace(QLatin1String("the image "), QStringLiteral("the %1 image ").arg(coder.title));
}

// ImageMagick hands rows over in the order the file stores them and only
// tells where the first one goes.
CMagickStreamPage::RowOrder RowOrderOf(const MagickCore::Image& image)
{
    // Only the two bottom orientations count as bottom-up; any other value, an undefined one
    // included, is read as top-down.
    const bool bottomUp = image.orientation == MagickCore::BottomLeftOrientation
        || image.orientation == MagickCore::BottomRightOrientation;
    return bottomUp ? CMagickStreamPage::RowOrder::BottomUp : CMagickStreamPage::RowOrder::TopDown;
}

// Only the icon's images are pages; a Photoshop file's first image is its
// flattened composite, and the first is all that the others have.
void ReadFirstImageOnly(MagickCore::ImageInfo& info)
{
    // Limits the read to scene 0, so ping and decode both stop after the first image.
    info.scene = 0;
    info.number_scenes = 1;
}

// What is too large among the pinged images that would be decoded whole
// (every image of an icon, the first of the others), or nothing.
QString WholeSizeError(const MagickCoder& coder, const MagickCore::Image& pinged, bool everyImage, int64_t maxPixels)
{
    // The pixels are added up because all the images are decoded together: three 256 x 256 icon
    // images count 196,608 against `maxPixels`, while each image must also fit a page on its own.
    int64_t pixels = 0;
    // When `everyImage` is false, the loop looks at the first image only.
    for (const MagickCore::Image* image = &pinged; image;
         image = everyImage ? MagickCore::GetNextImageInList(image) : nullptr) {
        const auto width = static_cast<int64_t>(image->columns);
        const auto height = static_cast<int64_t>(image->rows);
        pixels += width * height;
        if (!DecodeLimits::FitsPage(width, height) || pixels > maxPixels)
            return SizeError(coder, *image, maxPixels);
    }
    return {};
}

} // namespace

CMagickSource::CMagickSource(std::unique_ptr<QFile> file, std::span<const uchar> bytes, const MagickCoder& coder,
    bool everyImage, std::vector<QSize> sizes)
    : m_file(std::move(file))
    , m_bytes(bytes)
    , m_coder(coder)
    , m_bEveryImage(everyImage)
    , m_sizes(std::move(sizes))
{
}

CMagickSource::~CMagickSource() = default;

std::unique_ptr<CPageSource> CMagickSource::Open(const std::filesystem::path& path, ImageFormat format, QString& error)
{
    const MagickCoder* coder = MagickCoders::Of(format);
    if (!coder) {
        error = QStringLiteral("the format is not supported");
        return nullptr;
    }
    std::span<const uchar> bytes;
    std::unique_ptr<QFile> file = MagickCoders::MapFile(path, bytes, error);
    if (!file)
        return nullptr;
    // Called before any MagickCore call below, so the policy and the resource limits are in force
    // for the ping.
    MagickRuntime::Ensure();
    const MagickHandles::ImageInfo info = MagickCoders::ReadInfo(*coder, bytes.data(), bytes.size());
    const bool everyImage = format == ImageFormat::Ico;
    if (!everyImage)
        ReadFirstImageOnly(*info);
    // The declared size first: nothing is decoded that cannot be held.
    const MagickHandles::Exception exception = MagickHandles::MakeException();
    // PingBlob reads the declared sizes without decoding any pixels.
    const MagickHandles::ImageList pinged(
        MagickCore::PingBlob(info.get(), bytes.data(), bytes.size(), exception.get()));
    if (!pinged || exception->severity >= MagickCore::ErrorException) {
        error = QString::fromStdString(MagickCoders::Failure(*coder, *exception));
        return nullptr;
    }
    // Only a page with both sides 0 is refused here; one side of 0 goes on to the size checks.
    if (pinged->columns == 0 && pinged->rows == 0) {
        error = QStringLiteral("the file holds no %1 image").arg(coder->title);
        return nullptr;
    }
    const int64_t maxPixels = MagickCoders::MaxPixels(*coder);
    // TGA and Sun raster are shrunk while read, so only their declared size is checked, against
    // the streamed page bounds and the coder's pixel bound.
    if (coder->rowByRow) {
        const auto width = static_cast<int64_t>(pinged->columns);
        const auto height = static_cast<int64_t>(pinged->rows);
        if (!DecodeLimits::FitsStreamedPage(width, height) || width * height > maxPixels) {
            error = SizeError(*coder, *pinged, maxPixels);
            return nullptr;
        }
        const PixelSize size { static_cast<int>(pinged->columns), static_cast<int>(pinged->rows) };
        return std::make_unique<CRowSource>(
            std::make_unique<CMagickStreamPage>(std::move(file), bytes, *coder, size, RowOrderOf(*pinged)));
    }
    // A metafile is checked only against the streamed page bounds, because CMagickMetafile keeps
    // each drawing within MaxPixels itself.
    if (format == ImageFormat::Wmf) {
        if (!DecodeLimits::FitsStreamedPage(
                static_cast<int64_t>(pinged->columns), static_cast<int64_t>(pinged->rows))) {
            error = SizeError(*coder, *pinged, DecodeLimits::kMaxStreamedPixels);
            return nullptr;
        }
        const QSize size(static_cast<int>(pinged->columns), static_cast<int>(pinged->rows));
        // A resolution of 0 from the ping is taken as 72 by CMagickMetafile.
        return std::make_unique<CMagickMetafile>(std::move(file), bytes, size, pinged->x_resolution);
    }
    error = WholeSizeError(*coder, *pinged, everyImage, maxPixels);
    if (!error.isEmpty())
        return nullptr;
    std::vector<QSize> sizes;
    for (const MagickCore::Image* image = pinged.get(); image;
         image = everyImage ? MagickCore::GetNextImageInList(image) : nullptr)
        sizes.emplace_back(static_cast<int>(image->columns), static_cast<int>(image->rows));
    // Built with new, because make_unique cannot reach the private constructor.
    return std::unique_ptr<CMagickSource>(
        new CMagickSource(std::move(file), bytes, *coder, everyImage, std::move(sizes)));
}

// Reads the mapped bytes again with the same coder and scene settings as Open, this time decoding
// the pixels.
bool CMagickSource::Decode(QString& error)
{
    MagickRuntime::Ensure();
    const MagickHandles::ImageInfo info = MagickCoders::ReadInfo(m_coder, m_bytes.data(), m_bytes.size());
    if (!m_bEveryImage)
        ReadFirstImageOnly(*info);
    const MagickHandles::Exception exception = MagickHandles::MakeException();
    const MagickHandles::ImageList images(
        MagickCore::BlobToImage(info.get(), m_bytes.data(), m_bytes.size(), exception.get()));
    // ImageMagick's coders cannot be stopped safely (told to stop, the
    // Photoshop one reads its composite anew): a cancelled render waits for
    // the decode, which is kept for the next.
    if (!images || exception->severity >= MagickCore::ErrorException) {
        error = QString::fromStdString(MagickCoders::Failure(m_coder, *exception));
        return false;
    }
    std::vector<Page> pages;
    // Stops at the number of pages that Open counted, so extra images read now add no pages; too
    // few are caught below.
    for (const MagickCore::Image* image = images.get(); image && pages.size() < m_sizes.size();
         image = m_bEveryImage ? MagickCore::GetNextImageInList(image) : nullptr) {
        // Returning here leaves `m_pages` empty, so the next Render tries the whole decode again.
        QImage page = MagickPixels::ToQImage(image, error);
        if (page.isNull())
            return false;
        // The profile is copied out before `images` is destroyed at the end of this function.
        const MagickCore::StringInfo* icc = MagickCore::GetImageProfile(image, "icc");
        const QByteArray profile = icc ? QByteArray(reinterpret_cast<const char*>(MagickCore::GetStringInfoDatum(icc)),
                                       static_cast<qsizetype>(MagickCore::GetStringInfoLength(icc)))
                                       : QByteArray();
        pages.push_back({ std::move(page), profile });
    }
    if (pages.size() < m_sizes.size()) {
        error = QStringLiteral("the file holds fewer %1 images than it declares").arg(m_coder.title);
        return false;
    }
    // The pages are set only once every page has converted, so a failure leaves the source
    // undecoded.
    m_pages = std::move(pages);
    // The file is not read again.
    m_bytes = {};
    m_file.reset();
    return true;
}

QImage CMagickSource::Render(int index, QSize size, QRect clip, QString& error)
{
    // The first Render pays for the whole decode; later ones only scale the kept pages.
    if (m_pages.empty() && !Decode(error))
        return {};
    QImage image = RasterScaling::ScaledClip(m_pages[static_cast<size_t>(index)].image, size, clip);
    // ScaledClip gives a null image when it cannot produce the clip.
    if (image.isNull())
        error = QStringLiteral("the page cannot be scaled");
    return image;
}

QByteArray CMagickSource::Profile(int index) const
{
    // Empty until a render has decoded the pages.
    return m_pages.empty() ? QByteArray() : m_pages[static_cast<size_t>(index)].profile;
}
