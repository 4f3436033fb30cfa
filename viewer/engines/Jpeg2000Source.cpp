// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/Jpeg2000Source.h"

#include "base/QtPixelGeometry.h"
#include "viewer/engines/DecodeLimits.h"
#include "viewer/engines/Jp2ColourBox.h"
#include "viewer/engines/RasterScaling.h"
#include "viewer/engines/SizeRefusal.h"

namespace {

// A level fits only when both the pixel limits and the estimated libopenjp2 memory stay within
// DecodeLimits.
bool FitsDecode(const Jpeg2000Plan::Codestream& codestream, PixelSize decoded)
{
    return DecodeLimits::FitsPage(decoded.width, decoded.height)
        && Jpeg2000Plan::DecodeBytes(codestream, decoded) <= DecodeLimits::kMaxBytes;
}

} // namespace

CJpeg2000Source::CJpeg2000Source(CJpeg2000Decoder decoder, const Jpeg2000Plan::Codestream& codestream)
    : m_decoder(std::move(decoder))
    , m_codestream(codestream)
{
}

std::unique_ptr<CJpeg2000Source> CJpeg2000Source::Open(
    const std::filesystem::path& path, ImageFormat format, QString& error)
{
    CJpeg2000Decoder decoder(path, format);
    // ReadHeader fills in error itself when it fails.
    const std::optional<Jpeg2000Plan::Codestream> codestream = decoder.ReadHeader(error);
    if (!codestream)
        return nullptr;
    const PixelSize page = codestream->page;
    // These limits match what Jpeg2000Pixels::ToQImage accepts (1..4 components of up to 31 bits),
    // so such files are refused before anything is decoded.
    if (codestream->components > 4) {
        error = QStringLiteral("the image has %1 colour components, more than the viewer can show")
                    .arg(codestream->components);
        return nullptr;
    }
    if (codestream->precision > 31) {
        error
            = QStringLiteral("the image has %1-bit samples, more than the viewer can show").arg(codestream->precision);
        return nullptr;
    }
    // A fit view needs the whole page at some level: if not even the
    // smallest level the codestream holds can be decoded within the limits,
    // nothing can be shown.
    const PixelSize smallest = Jpeg2000Plan::Reduced(page, codestream->maxReduce);
    if (page.IsEmpty() || page.width > DecodeLimits::kMaxSide || page.height > DecodeLimits::kMaxSide
        || !FitsDecode(*codestream, smallest)) {
        error = QStringLiteral("the image declares %1 x %2 pixels, more than the viewer can show")
                    .arg(page.width)
                    .arg(page.height);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    auto source = std::unique_ptr<CJpeg2000Source>(new CJpeg2000Source(std::move(decoder), *codestream));
    // Only a JP2 box file can carry a colour box; for a raw codestream the profile stays empty.
    if (format == ImageFormat::Jp2) {
        const std::vector<uint8_t> profile = ReadJp2IccProfile(path);
        source->m_profile
            = QByteArray(reinterpret_cast<const char*>(profile.data()), static_cast<qsizetype>(profile.size()));
    }
    return source;
}

// This needs at least two spare levels. With a needed level of 3 and a maxReduce of 4, it returns
// a null image without decoding, and sets no error on that path.
QImage CJpeg2000Source::RenderCoarse(int, QSize size, QString& error)
{
    const PixelSize page = m_codestream.page;
    const PixelSize view = QtPixelGeometry::ToPixelSize(size);
    const int needed = Jpeg2000Plan::ReduceFor(
        page, { std::min(view.width, page.width), std::min(view.height, page.height) }, m_codestream.maxReduce);
    const int smallest = m_codestream.maxReduce;
    if (smallest < needed + 2 || !FitsDecode(m_codestream, Jpeg2000Plan::Reduced(page, smallest)))
        return {};
    const QImage decoded = m_decoder.Decode(smallest, { 0, 0, page.width, page.height }, error);
    // The coarse image is never enlarged: where the view is larger than the decoded level, the
    // result keeps the decoded size on that side.
    const QSize shown = size.boundedTo(decoded.size());
    if (decoded.isNull() || shown.isEmpty())
        return {};
    return shown == decoded.size() ? decoded : RasterScaling::ScaledClip(decoded, shown, QRect(QPoint(0, 0), shown));
}

QImage CJpeg2000Source::Render(int, QSize size, QRect clip, QString& error)
{
    const PixelSize page = m_codestream.page;
    const PixelSize view = QtPixelGeometry::ToPixelSize(size);
    const QRect bounded = clip.intersected(QRect(QPoint(0, 0), size));
    if (bounded.isEmpty()) {
        error = QStringLiteral("nothing of the page is asked for");
        return {};
    }
    // The view is capped at the page, so a view larger than the page gives level 0.
    const int reduce = Jpeg2000Plan::ReduceFor(
        page, { std::min(view.width, page.width), std::min(view.height, page.height) }, m_codestream.maxReduce);
    if (FitsDecode(m_codestream, Jpeg2000Plan::Reduced(page, reduce))) {
        // The cache is cleared before decoding, so a failed decode leaves no image tagged with a
        // level it does not hold.
        if (m_cachedReduce != reduce) {
            m_cached = {};
            m_cachedReduce = -1;
            QImage decoded = m_decoder.Decode(reduce, { 0, 0, page.width, page.height }, error);
            if (decoded.isNull())
                return {};
            m_cached = std::move(decoded);
            m_cachedReduce = reduce;
        }
        // ScaledClip scales the whole cached level to size and returns only the clip.
        return RasterScaling::ScaledClip(m_cached, size, clip);
    }
    // Too large whole at this level (a zoomed view of a huge page): only the
    // part shown, scaled on its own.
    const PixelRect area = Jpeg2000Plan::SourceArea(page, view, QtPixelGeometry::ToPixelRect(bounded));
    // This estimates the part's decoded size. An area of 20000 × 15000 at reduce 1 is judged as
    // 10000 × 7500.
    if (!FitsDecode(m_codestream, Jpeg2000Plan::Reduced(area.Size(), reduce))) {
        SizeRefusal::Mark();
        error = QStringLiteral("the part shown is too large to decode");
        return {};
    }
    const QImage part = m_decoder.Decode(reduce, area, error);
    if (part.isNull())
        return {};
    // Outward rounding makes the part's proportions slightly inexact, so it is stretched to
    // exactly the clip's size.
    return part.scaled(bounded.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
