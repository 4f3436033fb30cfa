// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/PdfSource.h"

#include "base/QtFilePath.h"
#include "viewer/engines/DecodeLimits.h"
#include "viewer/engines/RenderCancellation.h"
#include "viewer/engines/SizeRefusal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <poppler-qt6.h>

namespace {

// Page numbers are 16-bit: further pages could never be shown.
constexpr int kMaxPages = 32767;

// The largest part of a page rendered at once (640 MB of pixels), enough
// for three view sizes around the visible part of a 5K screen, and the band
// poppler renders of it at a time.
constexpr int64_t kMaxRenderPixels = int64_t { 160 } << 20;
// Both limits count pixels; at 4 bytes each, a band is 32 MiB.
constexpr int64_t kBandPixels = int64_t { 8 } << 20;

// Converts the page's size from points (1/72 inch) to pixels at 96 per inch, clamped to
// 1..kMaxSide. An A4 page of 595 x 842 points becomes 793 x 1123 pixels. A page poppler cannot
// open is taken as 72 x 72 points, so it shows as 96 x 96.
QSize PixelSizeOf(const Poppler::Document& document, int index)
{
    const std::unique_ptr<Poppler::Page> page = document.page(index);
    const QSizeF points = page ? page->pageSizeF() : QSizeF(72, 72);
    const auto pixels = [](double length) {
        return static_cast<int>(
            std::clamp(std::lround(length * CPdfSource::kPixelsPerInch / 72.0), 1L, long { DecodeLimits::kMaxSide }));
    };
    return { pixels(points.width()), pixels(points.height()) };
}

} // namespace

CPdfSource::CPdfSource(std::unique_ptr<Poppler::Document> document, std::vector<QSize> sizes)
    : m_document(std::move(document))
    , m_sizes(std::move(sizes))
{
}

// Defined here, where Poppler::Document is a complete type, because the unique_ptr member has to
// destroy it.
CPdfSource::~CPdfSource() = default;

std::unique_ptr<CPdfSource> CPdfSource::Open(const std::filesystem::path& path, QString& error)
{
    // poppler prints every complaint about a damaged file; the reason the
    // user sees is ours.
    static const bool quiet = [] {
        Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant());
        return true;
    }();
    (void)quiet;
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(QtFilePath::ToQt(path));
    if (!document) {
        error = QStringLiteral("the PDF document is damaged");
        return nullptr;
    }
    if (document->isLocked()) {
        error = QStringLiteral("the PDF document is protected by a password");
        return nullptr;
    }
    if (document->numPages() < 1) {
        error = QStringLiteral("the PDF document has no pages");
        return nullptr;
    }
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    std::vector<QSize> sizes;
    // Pages past kMaxPages are left out. All sizes are measured once here, so PageCount and
    // PageSize never call into poppler.
    const int count = std::min(document->numPages(), kMaxPages);
    for (int index = 0; index < count; ++index)
        sizes.push_back(PixelSizeOf(*document, index));
    return std::unique_ptr<CPdfSource>(new CPdfSource(std::move(document), std::move(sizes)));
}

QImage CPdfSource::Render(int index, QSize size, QRect clip, QString& error)
{
    const std::unique_ptr<Poppler::Page> page = m_document->page(index);
    // The clip is cut to the scaled page. A clip lying wholly outside it gives an empty rectangle
    // and is refused like an unreadable page.
    const QRect bounded = clip.intersected(QRect(QPoint(0, 0), size));
    if (!page || bounded.isEmpty()) {
        error = QStringLiteral("the page cannot be read");
        return {};
    }
    // Computed in 64 bits so that a large clip cannot overflow int. Marking the refusal is what
    // lets a caller tell "too large" apart from "damaged".
    if (int64_t { bounded.width() } * bounded.height() > kMaxRenderPixels) {
        SizeRefusal::Mark();
        error = QStringLiteral("the part of the page asked for is too large to render (%1 x %2 pixels; at most %3 "
                               "megapixels)")
                    .arg(bounded.width())
                    .arg(bounded.height())
                    .arg(kMaxRenderPixels >> 20);
        return {};
    }
    const QSizeF points = page->pageSizeF();
    if (points.isEmpty()) {
        error = QStringLiteral("the page has no size");
        return {};
    }
    // The resolution, in dots per inch, at which the page's points fill `size`: a 595-point-wide
    // page asked for at 1190 pixels renders at 72 * 1190 / 595 = 144 dpi. Each axis gets its own
    // value, so a size with a different aspect ratio stretches the page.
    const double xResolution = 72.0 * size.width() / points.width();
    const double yResolution = 72.0 * size.height() / points.height();
    // A failed allocation gives a null QImage rather than an exception.
    QImage image(bounded.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        error = QStringLiteral("not enough memory for the page");
        return {};
    }
    // poppler holds its own bitmap beside the image it returns: rendered in
    // bands, that doubling costs one band, not the whole clip.
    const int bandRows = static_cast<int>(std::max<int64_t>(1, kBandPixels / bounded.width()));
    for (int top = 0; top < bounded.height(); top += bandRows) {
        const int rows = std::min(bandRows, bounded.height() - top);
        // The x and y given are pixel offsets at these resolutions. poppler calls the lambda while
        // it renders, so a cancellation can stop a band part way.
        QImage band = page->renderToImage(
            xResolution, yResolution, bounded.x(), bounded.y() + top, bounded.width(), rows, Poppler::Page::Rotate0,
            nullptr, nullptr, [](const QVariant&) { return RenderCancellation::IsRequested(); }, QVariant());
        // Checked after every band: a band cut short by cancellation is not returned as if it were
        // complete.
        if (RenderCancellation::IsRequested()) {
            error = QString::fromLatin1(RenderCancellation::kCancelled);
            return {};
        }
        if (band.isNull() || band.size() != QSize(bounded.width(), rows)) {
            error = QStringLiteral("the page cannot be rendered");
            return {};
        }
        // Converted so its bytes match the page image's 4 bytes per pixel. Copying row by row
        // follows each image's own scan-line layout.
        band.convertTo(QImage::Format_ARGB32_Premultiplied);
        for (int row = 0; row < rows; ++row)
            std::memcpy(image.scanLine(top + row), band.constScanLine(row), static_cast<size_t>(bounded.width()) * 4);
    }
    return image;
}
