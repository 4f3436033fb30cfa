// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/RowSource.h"

#include "viewer/engines/DecodeLimits.h"
#include "viewer/engines/Orientation.h"
#include "viewer/engines/RasterScaling.h"
#include "viewer/engines/RowShrinking.h"
#include "viewer/engines/SizeRefusal.h"
#include "viewer/engines/UprightRender.h"

namespace {

// A page of one of our row decoders, decoded row by row on every view.
class CDecodedPage final : public CShrinkablePage {
public:
    // Passes each query straight to its row decoder; Shrink decodes the file anew from its first
    // stored row on every call.
    explicit CDecodedPage(std::unique_ptr<CRowDecoder> decoder)
        : m_decoder(std::move(decoder))
    {
    }

    PixelSize Size() const override { return m_decoder->Size(); }
    int Orientation() const override { return m_decoder->Orientation(); }
    std::vector<uint8_t> Profile() const override { return m_decoder->Profile(); }
    bool Shrink(PixelSize target, PixelRect clip, std::span<uint32_t> output, std::string& error) override
    {
        return RowShrinking::Shrink(*m_decoder, target, clip, output, error);
    }
    // The rough page is a fresh decoder wrapped the same way; null passes through when the format
    // stores none.
    std::unique_ptr<CShrinkablePage> Coarse() const override
    {
        std::unique_ptr<CRowDecoder> coarse = m_decoder->CoarseDecoder();
        return coarse ? std::make_unique<CDecodedPage>(std::move(coarse)) : nullptr;
    }

private:
    std::unique_ptr<CRowDecoder> m_decoder;
};

} // namespace

CRowSource::CRowSource(std::unique_ptr<CRowDecoder> decoder)
    : m_page(std::make_unique<CDecodedPage>(std::move(decoder)))
{
}

CRowSource::CRowSource(std::unique_ptr<CShrinkablePage> page)
    : m_page(std::move(page))
{
}

QSize CRowSource::PageSize(int) const
{
    // The size the view gets is derived from the stored size through the page's orientation, so it
    // matches what Render draws upright.
    const PixelSize size = Orientations::StoredSize(m_page->Orientation(), m_page->Size());
    return { size.width, size.height };
}

QByteArray CRowSource::Profile(int) const
{
    // An empty profile gives an empty QByteArray, which stands for sRGB.
    const std::vector<uint8_t> profile = m_page->Profile();
    return QByteArray(reinterpret_cast<const char*>(profile.data()), static_cast<qsizetype>(profile.size()));
}

QImage CRowSource::Render(int, QSize size, QRect clip, QString& error)
{
    // The callback receives the asked size and clip as the stored page sees them, and the part is
    // decoded in stored orientation; error is set inside the callback.
    return RenderUpright(m_page->Orientation(), size, clip, [this, &error](QSize storedSize, QRect storedClip) {
        return RenderStored(*m_page, storedSize, storedClip, error);
    });
}

QImage CRowSource::RenderCoarse(int, QSize size, QString& error)
{
    // A new rough page is made on each call, and nothing of it is kept between views.
    const std::unique_ptr<CShrinkablePage> coarse = m_page->Coarse();
    if (!coarse)
        return {};
    // The rough page at the view's size, or at its own where that is less:
    // the view stretches it over the page anyway.
    const PixelSize own = Orientations::StoredSize(m_page->Orientation(), coarse->Size());
    // For example, a 4000x3000 PNG whose first interlace pass is 500x375: a 1000x750 view gets
    // only 500x375 pixels.
    const QSize shown = size.boundedTo(QSize(own.width, own.height));
    if (shown.isEmpty())
        return {};
    return RenderUpright(m_page->Orientation(), shown, QRect(QPoint(0, 0), shown),
        [&](QSize storedSize, QRect storedClip) { return RenderStored(*coarse, storedSize, storedClip, error); });
}

QImage CRowSource::RenderStored(CShrinkablePage& page, QSize size, QRect clip, QString& error)
{
    const QSize full(page.Size().width, page.Size().height);
    const QRect bounded = clip.intersected(QRect(QPoint(0, 0), size));
    if (bounded.isEmpty()) {
        error = QStringLiteral("nothing of the page is asked for");
        return {};
    }
    // Only shrinking is done while decoding, so an enlarged size needs the whole page at its own
    // size first, then RasterScaling to enlarge it.
    if (size.width() > full.width() || size.height() > full.height()) {
        // Larger than the page (a save's output size): the page at its own
        // size, then scaled, where that fits in memory.
        if (!DecodeLimits::FitsPage(full.width(), full.height())) {
            SizeRefusal::Mark();
            error = QStringLiteral("the page is too large to enlarge");
            return {};
        }
        // At exactly its own size the page takes the shrinking path below, so this recursion goes
        // one level deep; ScaledClip then enlarges the image and cuts out the clip.
        const QImage whole = RenderStored(page, full, QRect(QPoint(0, 0), full), error);
        return whole.isNull() ? QImage() : RasterScaling::ScaledClip(whole, size, clip);
    }
    // Only the clipped part is allocated, matching Shrink's output of clip.width by clip.height
    // pixels.
    QImage image(bounded.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        error = QStringLiteral("not enough memory for the page");
        return {};
    }
    std::string reason;
    // A 32-bit image has no row padding, so its bits form one contiguous array of the clip's
    // pixels, sizeInBytes / 4 of them.
    const bool shown
        = page.Shrink({ size.width(), size.height() }, { bounded.x(), bounded.y(), bounded.width(), bounded.height() },
            { reinterpret_cast<uint32_t*>(image.bits()), static_cast<size_t>(image.sizeInBytes() / 4) }, reason);
    // A page shown in part comes with the words that say so.
    error = QString::fromStdString(reason);
    // When shown is false the null image comes with the decoder's reason; when true, error is
    // either empty or a damage note.
    return shown ? image : QImage();
}
