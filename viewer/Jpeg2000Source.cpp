/*
 * Serves the pages of a JPEG 2000 file to the viewer. Open reads only the header. It refuses any
 * component count, sample precision or size the viewer cannot handle, and keeps the decoder.
 * Render picks a reduction level from the size asked for. It then decodes the whole page at that
 * level and keeps it for later renders at the same level, or, when the whole is over the limits,
 * decodes only the area asked for.
 */
#include "viewer/Jpeg2000Source.h"

#include "viewer/DecodeLimits.h"
#include "viewer/Jpeg2000Plan.h"
#include "viewer/QtPixelGeometry.h"
#include "viewer/RasterScaling.h"

namespace {

// True only when the decoded size passes both the side limits and the byte budget that DecodeBytes
// estimates.
bool FitsDecode(PixelSize decoded, int components)
{
    return DecodeLimits::FitsPage(decoded.width, decoded.height)
        && Jpeg2000Plan::DecodeBytes(decoded.Area(), components) <= DecodeLimits::kMaxBytes;
}

} // namespace

CJpeg2000Source::CJpeg2000Source(CJpeg2000Decoder decoder, CJpeg2000Decoder::Header header)
    : m_decoder(std::move(decoder))
    , m_header(header)
{
}

std::unique_ptr<CJpeg2000Source> CJpeg2000Source::Open(const QString& path, ImageFormat format, QString& error)
{
    CJpeg2000Decoder decoder(path, format);
    const std::optional<CJpeg2000Decoder::Header> header = decoder.ReadHeader(error);
    if (!header)
        return nullptr;
    const PixelSize size = header->size;
    if (header->components < 1 || header->components > 4) {
        error = QStringLiteral("the image has %1 colour components, more than the viewer can show")
                    .arg(header->components);
        return nullptr;
    }
    if (header->precision > 31) {
        error = QStringLiteral("the image has %1-bit samples, more than the viewer can show").arg(header->precision);
        return nullptr;
    }
    // A fit view needs the whole page at some level: if not even the
    // smallest level the codestream holds fits, nothing can be shown.
    const PixelSize smallest = Jpeg2000Plan::Reduced(size, header->maxReduce);
    if (size.IsEmpty() || size.width > DecodeLimits::kMaxSide || size.height > DecodeLimits::kMaxSide
        || !FitsDecode(smallest, header->components)) {
        error = QStringLiteral("the image declares %1 x %2 pixels, more than the viewer can show")
                    .arg(size.width)
                    .arg(size.height);
        return nullptr;
    }
    return std::unique_ptr<CJpeg2000Source>(new CJpeg2000Source(std::move(decoder), *header));
}

QImage CJpeg2000Source::Render(int, QSize size, QRect clip, QString& error)
{
    const PixelSize page = m_header.size;
    const PixelSize view = QtPixelGeometry::ToPixelSize(size);
    const QRect bounded = clip.intersected(QRect(QPoint(0, 0), size));
    if (bounded.isEmpty()) {
        error = QStringLiteral("nothing of the page is asked for");
        return {};
    }
    const int reduce = Jpeg2000Plan::ReduceFor(page, {std::min(view.width, page.width), std::min(view.height, page.height)},
                                               m_header.maxReduce);
    const PixelSize whole = Jpeg2000Plan::Reduced(page, reduce);
    if (FitsDecode(whole, m_header.components)) {
        // The whole-page decode is cached per level. The cache is cleared before decoding, so a
        // failed decode leaves no old image marked with the new level.
        if (m_cachedReduce != reduce) {
            m_cached = {};
            m_cachedReduce = -1;
            QImage decoded = m_decoder.Decode(reduce, {0, 0, page.width, page.height}, error);
            if (decoded.isNull())
                return {};
            m_cached = std::move(decoded);
            m_cachedReduce = reduce;
        }
        // The cached level is scaled to the size asked for and cut to the clip, so panning at one
        // zoom reuses the same decode.
        return RasterScaling::ScaledClip(m_cached, size, clip);
    }
    // Too large whole at this level (a zoomed view of a huge page): only the
    // part shown, scaled on its own.
    const PixelRect area = Jpeg2000Plan::SourceArea(page, view, QtPixelGeometry::ToPixelRect(bounded));
    // The reduced size of the area stands for the decoded part's size at this level; a part that
    // is still over budget is refused.
    if (!FitsDecode(Jpeg2000Plan::Reduced(area.Size(), reduce), m_header.components)) {
        error = QStringLiteral("the part shown is too large to decode");
        return {};
    }
    const QImage part = m_decoder.Decode(reduce, area, error);
    if (part.isNull())
        return {};
    // The part, decoded at the reduced level, is stretched to exactly the clip's size, with the
    // aspect ignored, because SourceArea rounded its edges outwards.
    return part.scaled(bounded.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
