#include "viewer/engines/TiffSource.h"

#include "viewer/engines/BoxDownsampler.h"
#include "viewer/engines/DecodeLimits.h"
#include "viewer/engines/Orientation.h"
#include "viewer/engines/RasterScaling.h"
#include "viewer/engines/RenderCancellation.h"
#include "viewer/engines/RowShrinking.h"
#include "viewer/engines/SizeRefusal.h"
#include "viewer/engines/UprightRender.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Page numbers are 16-bit: further directories could never be shown.
constexpr int kMaxPages = 32767;

// libtiff decodes a strip (or tile row) from its start up to the last row
// asked for, so a page stored in one huge strip costs its decoded strip plus
// our band of 32-bit pixels: both are bounded, together well under 1 GiB.
// A strip taller than a band is decoded again for each band, which costs
// time, never memory.
constexpr int64_t kMaxBandBytes = int64_t{256} << 20;
constexpr int64_t kMaxStripBytes = int64_t{256} << 20;

// libtiff names the scanline where a read failed, 4294967295 (-1) when it
// read a whole strip; the user learns which rows, and why.
QString BandError(const QString& libtiff, int top, int rows, int height)
{
    const QString where = rows == 1 ? QStringLiteral("row %1 of %2").arg(top + 1).arg(height)
                                    : QStringLiteral("rows %1 to %2 of %3").arg(top + 1).arg(top + rows).arg(height);
    // A short read: the strip's byte count claims more than the file holds.
    if (libtiff.startsWith(QLatin1String("Read error")))
        return QStringLiteral("the file ends inside %1").arg(where);
    QString reason = libtiff;
    reason.remove(QRegularExpression(QStringLiteral(" (at|on) (scan)?line \\d+")));
    if (reason.isEmpty())
        reason = QStringLiteral("the pixels cannot be decoded");
    return QStringLiteral("the TIFF data is damaged in %1: %2").arg(where, reason);
}

// Feeds `rows` rows of a raster in stored order that start at source row
// `top`, to the rows the downsampler needs.
void FeedRows(CBoxDownsampler& shrink, const std::vector<uint32_t>& raster, int width, int top, int rows)
{
    const int first = std::max(top, shrink.FirstSourceRow());
    const int end = std::min(top + rows, shrink.EndSourceRow());
    for (int row = first; row < end; ++row)
        shrink.AddRow(&raster[static_cast<size_t>(row - top) * static_cast<size_t>(width)]);
}

} // namespace

CTiffSource::CTiffSource(std::unique_ptr<CTiffFile> file, std::vector<Page> pages)
    : m_file(std::move(file))
    , m_pages(std::move(pages))
{
}

std::unique_ptr<CTiffSource> CTiffSource::Open(const std::filesystem::path& path, QString& error)
{
    std::unique_ptr<CTiffFile> file = CTiffFile::OpenForReading(path, error);
    if (!file)
        return nullptr;
    TIFF* tiff = file->Get();
    std::vector<Page> pages;
    do {
        uint32_t width = 0;
        uint32_t height = 0;
        uint16_t orientation = ORIENTATION_TOPLEFT;
        TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
        TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
        TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
        uint32_t profileLength = 0;
        const char* profile = nullptr;
        if (!TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &profileLength, &profile))
            profile = nullptr;
        const QSize stored(static_cast<int>(std::min<uint32_t>(width, INT32_MAX)),
                           static_cast<int>(std::min<uint32_t>(height, INT32_MAX)));
        uint16_t photometric = PHOTOMETRIC_RGB;
        TIFFGetFieldDefaulted(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
        pages.push_back({TIFFCurrentDirOffset(tiff), stored, Orientations::FromTag(orientation),
                         profile ? QByteArray(profile, static_cast<qsizetype>(profileLength)) : QByteArray(),
                         photometric == PHOTOMETRIC_SEPARATED});
    } while (static_cast<int>(pages.size()) < kMaxPages && TIFFReadDirectory(tiff));
    file->TakeError({});  // a damaged directory after the first ends the count
    return std::unique_ptr<CTiffSource>(new CTiffSource(std::move(file), std::move(pages)));
}

QSize CTiffSource::PageSize(int index) const
{
    const Page& page = m_pages[static_cast<size_t>(index)];
    return Orientations::SwapsSides(page.orientation) ? page.stored.transposed() : page.stored;
}

QImage CTiffSource::Render(int index, QSize size, QRect clip, QString& error)
{
    return RenderUpright(m_pages[static_cast<size_t>(index)].orientation, size, clip,
        [&](QSize storedSize, QRect storedClip) { return RenderStored(index, storedSize, storedClip, error); });
}

QImage CTiffSource::RenderStored(int index, QSize size, QRect clip, QString& error)
{
    const Page& page = m_pages[static_cast<size_t>(index)];
    if (!DecodeLimits::FitsStreamedPage(page.stored.width(), page.stored.height())) {
        error = QString::fromStdString(DecodeLimits::SizeError(page.stored.width(), page.stored.height()));
        return {};
    }
    if (!TIFFSetSubDirectory(m_file->Get(), page.offset)) {
        error = m_file->TakeError(QStringLiteral("the page cannot be read"));
        return {};
    }
    const bool shrinking = size.width() <= page.stored.width() && size.height() <= page.stored.height();
    if (shrinking)
        return Shrink(size, clip, error);
    if (!DecodeLimits::FitsPage(page.stored.width(), page.stored.height())) {
        SizeRefusal::Mark();
        error = QStringLiteral("the page is too large to enlarge (%1 x %2 pixels)")
                    .arg(page.stored.width())
                    .arg(page.stored.height());
        return {};
    }
    const QImage full = Shrink(page.stored, QRect(QPoint(0, 0), page.stored), error);
    return RasterScaling::ScaledClip(full, size, clip);
}

QImage CTiffSource::Shrink(QSize size, QRect clip, QString& error)
{
    TIFF* tiff = m_file->Get();
    char reason[1024] = {};
    TIFFRGBAImage decoder{};
    if (!TIFFRGBAImageBegin(&decoder, tiff, 0, reason)) {
        error = QStringLiteral("the page cannot be decoded (%1)").arg(QString::fromLocal8Bit(reason));
        return {};
    }
    const std::unique_ptr<TIFFRGBAImage, decltype(&TIFFRGBAImageEnd)> ending(&decoder, &TIFFRGBAImageEnd);
    // Rows come in stored order, unflipped: the page is turned upright
    // afterwards, only the part that shows (see Render).
    decoder.req_orientation = decoder.orientation;
    const int width = static_cast<int>(decoder.width);
    const int height = static_cast<int>(decoder.height);
    const QRect bounded = clip.intersected(QRect(QPoint(0, 0), size));
    // libtiff packs R, G, B, A in memory order with alpha premultiplied; the
    // shrinking swaps red and blue on the way into Qt's native order.
    QImage image(bounded.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        error = QStringLiteral("not enough memory for the page");
        return {};
    }
    // What the strips do not reach stays transparent: the view's background
    // shows there.
    image.fill(Qt::transparent);
    CBoxDownsampler shrink({width, height}, {size.width(), size.height()},
                           {bounded.x(), bounded.y(), bounded.width(), bounded.height()},
                           {reinterpret_cast<uint32_t*>(image.bits()), static_cast<size_t>(image.sizeInBytes() / 4)},
                           CBoxDownsampler::Order::SwapFirstAndThird);

    // Bands follow the file's strips or tile rows, so each is decoded once.
    uint32_t bandHeight = 0;
    if (TIFFIsTiled(tiff))
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &bandHeight);
    else
        TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &bandHeight);
    const bool tiled = TIFFIsTiled(tiff);
    const auto stripBytes = static_cast<int64_t>(tiled ? TIFFTileSize64(tiff) : TIFFStripSize64(tiff));
    if (stripBytes > kMaxStripBytes) {
        SizeRefusal::Mark();
        error = QStringLiteral("the page is stored in %1 of %2 MB each, too large to decode (at most %3 MB)")
                    .arg(tiled ? QStringLiteral("tiles") : QStringLiteral("strips"))
                    .arg(stripBytes >> 20)
                    .arg(kMaxStripBytes >> 20);
        return {};
    }
    // One band of 32-bit pixels is all that is held of the source; a strip
    // taller than a band's worth of memory is decoded in parts.
    const int rowsInMemory = static_cast<int>(std::max<int64_t>(1, kMaxBandBytes / (int64_t{width} * 4)));
    const int band = static_cast<int>(std::clamp<uint32_t>(bandHeight, 1, static_cast<uint32_t>(rowsInMemory)));
    std::vector<uint32_t>& raster = m_raster;
    raster.resize(static_cast<size_t>(width) * static_cast<size_t>(band));
    for (int top = shrink.FirstSourceRow() / band * band; top < shrink.EndSourceRow(); top += band) {
        const int rows = std::min(band, height - top);
        if (RenderCancellation::IsRequested()) {
            error = QString::fromLatin1(RenderCancellation::kCancelled);
            return {};
        }
        decoder.row_offset = top;
        decoder.col_offset = 0;
        if (!TIFFRGBAImageGet(&decoder, raster.data(), decoder.width, static_cast<uint32_t>(rows))) {
            // The strips before this band are shown; with none, nothing is.
            error = BandError(m_file->TakeError({}), top, rows, height);
            if (top == 0)
                return {};
            error = QString::fromStdString(RowShrinking::PartialNote(top, height, false, error.toStdString()));
            return image;
        }
        FeedRows(shrink, raster, width, top, rows);
    }
    if (!shrink.IsComplete())
        error = QString::fromStdString(RowShrinking::PartialNote(
            height, height, false, "the page has fewer rows than it declares"));
    return image;
}
