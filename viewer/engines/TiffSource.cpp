// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <optional>
#include <thread>

namespace {

// Page numbers are 16-bit: further directories could never be shown.
constexpr int kMaxPages = 32767;

// libtiff decodes a strip (or tile row) from its start up to the last row
// asked for, so a page stored in one huge strip costs its decoded strip plus
// our band of 32-bit pixels: both are bounded, together well under 1 GiB.
// A strip taller than a band is decoded again for each band, which costs
// time, never memory.
constexpr int64_t kMaxBandBytes = int64_t { 256 } << 20;
constexpr int64_t kMaxStripBytes = int64_t { 256 } << 20;
// A page is decoded in two halves at once where it has this many rows to
// decode, in strips and bands small enough for two of each to be held.
constexpr int kMinRowsToShare = 256;
constexpr int64_t kMaxSharedStripBytes = int64_t { 32 } << 20;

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

// The rows decoded at a time: the file's strips or tile rows, so that each
// is decoded once, within a band's worth of memory (a strip taller than
// that is decoded in parts).
int BandRows(TIFF* tiff, int width)
{
    uint32_t stored = 0;
    if (TIFFIsTiled(tiff))
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &stored);
    else
        TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &stored);
    const int rowsInMemory
        = static_cast<int>(std::max<int64_t>(1, kMaxBandBytes / (int64_t { std::max(width, 1) } * 4)));
    return static_cast<int>(std::clamp<uint32_t>(stored, 1, static_cast<uint32_t>(rowsInMemory)));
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

CTiffSource::CTiffSource(std::filesystem::path path, std::unique_ptr<CTiffFile> file, std::vector<Page> pages)
    : m_path(std::move(path))
    , m_file(std::move(file))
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
        pages.push_back({ TIFFCurrentDirOffset(tiff), stored, Orientations::FromTag(orientation),
            profile ? QByteArray(profile, static_cast<qsizetype>(profileLength)) : QByteArray(),
            photometric == PHOTOMETRIC_SEPARATED });
    } while (static_cast<int>(pages.size()) < kMaxPages && TIFFReadDirectory(tiff));
    file->TakeError({}); // a damaged directory after the first ends the count
    return std::unique_ptr<CTiffSource>(new CTiffSource(path, std::move(file), std::move(pages)));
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
        return Shrink(index, size, clip, error);
    if (!DecodeLimits::FitsPage(page.stored.width(), page.stored.height())) {
        SizeRefusal::Mark();
        error = QStringLiteral("the page is too large to enlarge (%1 x %2 pixels)")
                    .arg(page.stored.width())
                    .arg(page.stored.height());
        return {};
    }
    const QImage full = Shrink(index, page.stored, QRect(QPoint(0, 0), page.stored), error);
    return RasterScaling::ScaledClip(full, size, clip);
}

// The rows of one part of the shrunk page: what came of them, and the first
// source row that could not be decoded where they failed.
struct CTiffSource::PartOutcome {
    bool decoded = false;
    int failedAt = 0;
    QString error;
};

CTiffSource::PartOutcome CTiffSource::ShrinkPart(
    CTiffFile& file, std::vector<uint32_t>& raster, QSize size, QRect part, std::span<uint32_t> output)
{
    PartOutcome outcome;
    char reason[1024] = {};
    TIFFRGBAImage decoder {};
    if (!TIFFRGBAImageBegin(&decoder, file.Get(), 0, reason)) {
        outcome.error = QStringLiteral("the page cannot be decoded (%1)").arg(QString::fromLocal8Bit(reason));
        return outcome;
    }
    const std::unique_ptr<TIFFRGBAImage, decltype(&TIFFRGBAImageEnd)> ending(&decoder, &TIFFRGBAImageEnd);
    // Rows come in stored order, unflipped: the page is turned upright
    // afterwards, only the part that shows (see Render).
    decoder.req_orientation = decoder.orientation;
    const int width = static_cast<int>(decoder.width);
    const int height = static_cast<int>(decoder.height);
    // libtiff packs R, G, B, A in memory order with alpha premultiplied; the
    // shrinking swaps red and blue on the way into Qt's native order.
    CBoxDownsampler shrink({ width, height }, { size.width(), size.height() },
        { part.x(), part.y(), part.width(), part.height() }, output, CBoxDownsampler::Order::SwapFirstAndThird);
    const int band = BandRows(file.Get(), width);
    raster.resize(static_cast<size_t>(width) * static_cast<size_t>(band));
    for (int top = shrink.FirstSourceRow() / band * band; top < shrink.EndSourceRow(); top += band) {
        const int rows = std::min(band, height - top);
        if (RenderCancellation::IsRequested()) {
            outcome.error = QString::fromLatin1(RenderCancellation::kCancelled);
            return outcome;
        }
        decoder.row_offset = top;
        decoder.col_offset = 0;
        if (!TIFFRGBAImageGet(&decoder, raster.data(), decoder.width, static_cast<uint32_t>(rows))) {
            outcome.failedAt = top;
            outcome.error = BandError(file.TakeError({}), top, rows, height);
            return outcome;
        }
        FeedRows(shrink, raster, width, top, rows);
    }
    outcome.decoded = true;
    if (!shrink.IsComplete()) {
        outcome.failedAt = height;
        outcome.error = QString::fromStdString(
            RowShrinking::PartialNote(height, height, false, "the page has fewer rows than it declares"));
    }
    return outcome;
}

CTiffFile* CTiffSource::SecondReader(int index)
{
    if (!m_secondFile) {
        QString unused;
        m_secondFile = CTiffFile::OpenForReading(m_path, unused);
        if (!m_secondFile)
            return nullptr;
    }
    if (!TIFFSetSubDirectory(m_secondFile->Get(), m_pages[static_cast<size_t>(index)].offset)) {
        m_secondFile.reset();
        return nullptr;
    }
    return m_secondFile.get();
}

QImage CTiffSource::Shrink(int index, QSize size, QRect clip, QString& error)
{
    TIFF* tiff = m_file->Get();
    uint32_t width = 0;
    uint32_t height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    const QRect bounded = clip.intersected(QRect(QPoint(0, 0), size));
    QImage image(bounded.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        error = QStringLiteral("not enough memory for the page");
        return {};
    }
    // What the strips do not reach stays transparent: the view's background
    // shows there.
    image.fill(Qt::transparent);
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
    const auto pixels = [&](int top, int rows) {
        return std::span<uint32_t>(reinterpret_cast<uint32_t*>(image.scanLine(top)),
            static_cast<size_t>(rows) * static_cast<size_t>(bounded.width()));
    };
    // A page of small strips whose view has rows enough is decoded in two
    // halves at once, through a second handle on the file: libtiff's
    // decoding of a strip is one core's work.
    const int sourceRows = static_cast<int>(int64_t { bounded.height() } * height / std::max(size.height(), 1));
    const bool halves = sourceRows >= kMinRowsToShare && stripBytes <= kMaxSharedStripBytes
        && int64_t { BandRows(tiff, static_cast<int>(width)) } * width * 4 <= kMaxSharedStripBytes
        && std::thread::hardware_concurrency() > 1;
    CTiffFile* second = halves ? SecondReader(index) : nullptr;
    if (!second) {
        const PartOutcome whole = ShrinkPart(*m_file, m_raster, size, bounded, pixels(0, bounded.height()));
        return Outcome(whole, image, static_cast<int>(height), error);
    }
    const int upper = bounded.height() / 2;
    PartOutcome lower;
    const std::atomic<bool>* cancelled = RenderCancellation::Watched();
    std::thread helper([&] {
        std::optional<RenderCancellation::Scope> scope;
        if (cancelled)
            scope.emplace(*cancelled);
        try {
            lower = ShrinkPart(*second, m_secondRaster, size,
                QRect(bounded.x(), bounded.y() + upper, bounded.width(), bounded.height() - upper),
                pixels(upper, bounded.height() - upper));
        } catch (const std::bad_alloc&) {
            lower.error = QStringLiteral("not enough memory for the page");
        }
    });
    const PartOutcome top = ShrinkPart(
        *m_file, m_raster, size, QRect(bounded.x(), bounded.y(), bounded.width(), upper), pixels(0, upper));
    helper.join();
    // The upper half failing ends the page there, as one pass from the top
    // would have.
    if (!top.decoded || !top.error.isEmpty()) {
        const std::span<uint32_t> below = pixels(upper, bounded.height() - upper);
        std::fill(below.begin(), below.end(), 0u);
        return Outcome(top, image, static_cast<int>(height), error);
    }
    return Outcome(lower, image, static_cast<int>(height), error);
}

QImage CTiffSource::Outcome(const PartOutcome& outcome, const QImage& image, int height, QString& error)
{
    error = outcome.error;
    if (outcome.decoded)
        return image;
    // Cancelled, or not a row of the page decoded: there is nothing to show.
    if (outcome.failedAt == 0 || error == QLatin1String(RenderCancellation::kCancelled))
        return {};
    // The strips before the failure are shown.
    error = QString::fromStdString(RowShrinking::PartialNote(outcome.failedAt, height, false, error.toStdString()));
    return image;
}
