// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/save/SavePageRows.h"

#include "viewer/engines/ColourManagement.h"
#include "viewer/engines/PageSource.h"

#include <QPainter>

namespace {

QImage OnWhite(const QImage& image)
{
    // Drawing onto a white RGB32 image blends any alpha onto white and leaves none.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

} // namespace

CSavePageRows::CSavePageRows(
    CPageSource& source, int index, QSize output, Background background, QImage decoded, bool alpha)
    : m_source(source)
    , m_index(index)
    , m_output(output)
    , m_background(background)
    , m_decoded(std::move(decoded))
    , m_alpha(alpha)
{
}

std::unique_ptr<CSavePageRows> CSavePageRows::Create(
    CPageSource& source, int index, QSize output, Background background, QString& error)
{
    // Scalable pages are not decoded here: m_decoded stays null and each band is rendered later at
    // the output size.
    const bool keep = background == Background::Keep;
    if (source.IsScalable()) {
        // Drawn pages come with alpha; whether it is used shows only later.
        return std::unique_ptr<CSavePageRows>(new CSavePageRows(source, index, output, background, {}, keep));
    }
    // Decoded at no more than the page's own size; enlarging is left to Drawn, one band at a time.
    const QSize size = output.boundedTo(source.PageSize(index));
    // A saved file carries no profile: its colours are sRGB.
    QImage decoded = ColourManagement::Render(source, index, size, QRect(QPoint(0, 0), size), {}, error);
    // A page shown in part is not saved as if it were whole.
    if (decoded.isNull() || !error.isEmpty())
        return nullptr;
    // Alpha is kept only when asked for and the decoded page has an alpha channel.
    const bool alpha = keep && decoded.hasAlphaChannel();
    return std::unique_ptr<CSavePageRows>(
        new CSavePageRows(source, index, output, background, std::move(decoded), alpha));
}

QImage CSavePageRows::Drawn(int top, int count, QString& error) const
{
    const QRect band(0, top, m_output.width(), count);
    if (m_decoded.isNull())
        return ColourManagement::Render(m_source, m_index, m_output, band, {}, error);
    if (m_decoded.size() == m_output)
        return band == m_decoded.rect() ? m_decoded : m_decoded.copy(band);
    QImage drawn(band.size(), QImage::Format_ARGB32_Premultiplied);
    if (drawn.isNull()) {
        error = QStringLiteral("not enough memory for the page");
        return {};
    }
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Source copies the scaled pixels, alpha included, rather than blending them onto the
    // transparent fill.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The whole scaled page is drawn shifted up by top, so a band at 32 draws it at y = -32 and
    // only its own rows land.
    painter.drawImage(QRectF(0, -top, m_output.width(), m_output.height()), m_decoded);
    return drawn;
}

QImage CSavePageRows::Rows(int top, int count, QString& error)
{
    const QImage drawn = Drawn(top, count, error);
    if (drawn.isNull() || !error.isEmpty())
        return {};
    // Every format is written with 8 bits per channel, whatever depth the
    // source had.
    if (m_background == Background::White)
        return OnWhite(drawn);
    // ARGB32 keeps alpha only where it was kept at Create; otherwise RGB32 drops it.
    return drawn.convertToFormat(m_alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}
